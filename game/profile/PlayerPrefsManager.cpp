/*
 * Maps named profile values onto the engine's preference store, so that callers handle neither the
 * store nor a failed write themselves. Reads fetch the value straight from the store, and writes
 * hand their success flag to one shared check that raises the save notice. Plain setters replace
 * the stored value, while cash, headshots and kills read the current total, add to it and write
 * the clamped sum back. The readers of the sensitivity and of the selected sniper correct unusable
 * values on the way out without changing what is stored.
 */
#include "game/profile/PlayerPrefsManager.h"

#include "engine/runtime/Engine.h"
#include "game/profile/SaveNotice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>

namespace game {

namespace {
// Looked up at each call instead of being kept in a static, so it follows whichever engine is
// current.
engine::PreferenceStore& store() { return engine::Engine::current().prefs(); }

// The store keeps a value that missed the disk for the run; the player hears of it once.
void saved(bool ok) {
    // This may run for many writes in a row; the once-only rule is kept by SaveNotice, not here.
    if (!ok) SaveNotice::of(engine::Engine::current()).writeFailed();
}

int getInt(std::string_view key) { return store().getInt(key); }
// The setters return nothing, so a caller cannot tell that its write missed the disk; the result
// ends in saved().
void setInt(std::string_view key, int value) { saved(store().setInt(key, value)); }

// Whether `key` is present but was not written as a float. Only asked when a float read gave 0,
// so it costs nothing on the usual path.
bool storedAsOtherType(std::string_view key) {
    // An absent key also reads 0. It must give false here, so that GetSensitivity returns that 0
    // and not the default.
    if (!store().hasKey(key)) return false;
    // A float read cannot tell a real 0 from a value of another type, so the entry itself is found
    // and the type held in its variant is examined.
    for (const engine::PreferenceEntry& e : store().entries())
        if (e.key == key) return !std::holds_alternative<float>(e.value);
    return false;
}

// Read-modify-write that stops at the ends of the 32-bit range instead of wrapping around.
int saturated(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }
} // namespace

// The plain pairs from here on pass raw ints through with no range check or translation, so a flag
// that holds 3 comes back as 3 and not as true.
int PlayerPrefsManager::GetFirstRun() { return getInt(FirstRunPref); }
void PlayerPrefsManager::SetFirstRun(int value) { setInt(FirstRunPref, value); }
int PlayerPrefsManager::GetIsGDPRSet() { return getInt(IsGDPRSetPref); }
void PlayerPrefsManager::SetIsGDPRSet(int value) { setInt(IsGDPRSetPref, value); }
int PlayerPrefsManager::GetGDPRValue() { return getInt(GDPRValuePref); }
void PlayerPrefsManager::SetGDPRValue(int value) { setInt(GDPRValuePref, value); }
int PlayerPrefsManager::GetAmbientSound() { return getInt(AmbientSoundPref); }
void PlayerPrefsManager::SetAmbientSound(int value) { setInt(AmbientSoundPref, value); }
int PlayerPrefsManager::GetAmbientMusic() { return getInt(AmbientMusicPref); }
void PlayerPrefsManager::SetAmbientMusic(int value) { setInt(AmbientMusicPref, value); }
int PlayerPrefsManager::GetAmbientColor() { return getInt(AmbientColorPref); }
void PlayerPrefsManager::SetAmbientColor(int value) { setInt(AmbientColorPref, value); }
int PlayerPrefsManager::GetQuality() { return getInt(QualityPref); }
void PlayerPrefsManager::SetQuality(int value) { setInt(QualityPref, value); }
int PlayerPrefsManager::GetResolution() { return getInt(ResolutionPref); }
void PlayerPrefsManager::SetResolution(int value) { setInt(ResolutionPref, value); }
int PlayerPrefsManager::GetIsPlayerNameSet() { return getInt(IsPlayerNameSetPref); }
void PlayerPrefsManager::SetIsPlayerNameSet(int value) { setInt(IsPlayerNameSetPref, value); }
std::string PlayerPrefsManager::GetPlayerName() { return store().getString(PlayerNamePref); }
void PlayerPrefsManager::SetPlayerName(const std::string& value) { saved(store().setString(PlayerNamePref, value)); }
int PlayerPrefsManager::GetCash() { return getInt(CashPref); }
int PlayerPrefsManager::GetHeadshot() { return getInt(HeadshotPref); }
int PlayerPrefsManager::GetMap() { return getInt(MapPref); }
// Counterpart of GetMap despite the different name: both use the "Map" key.
void PlayerPrefsManager::SetSMap(int value) { setInt(MapPref, value); }
int PlayerPrefsManager::GetCurrentLevelOfStoryOne() { return getInt(CurrentLevelOfStoryOnePref); }
void PlayerPrefsManager::SetCurrentLevelOfStoryOne(int value) { setInt(CurrentLevelOfStoryOnePref, value); }
int PlayerPrefsManager::GetCurrentLevelOfStoryTwo() { return getInt(CurrentLevelOfStoryTwoPref); }
void PlayerPrefsManager::SetCurrentLevelOfStoryTwo(int value) { setInt(CurrentLevelOfStoryTwoPref, value); }
int PlayerPrefsManager::GetCurrentLevelOfStoryThree() { return getInt(CurrentLevelOfStoryThreePref); }
void PlayerPrefsManager::SetCurrentLevelOfStoryThree(int value) { setInt(CurrentLevelOfStoryThreePref, value); }
int PlayerPrefsManager::GetLevelsOfStory_One() { return getInt(LevelsOfStory_OnePref); }
void PlayerPrefsManager::SetLevelsOfStory_One(int value) { setInt(LevelsOfStory_OnePref, value); }
int PlayerPrefsManager::GetLevelsOfStory_Two() { return getInt(LevelsOfStory_TwoPref); }
void PlayerPrefsManager::SetLevelsOfStory_Two(int value) { setInt(LevelsOfStory_TwoPref, value); }
int PlayerPrefsManager::GetLevelsOfStory_Three() { return getInt(LevelsOfStory_ThreePref); }
void PlayerPrefsManager::SetLevelsOfStory_Three(int value) { setInt(LevelsOfStory_ThreePref, value); }
int PlayerPrefsManager::GetHighScore_Survival() { return getInt(Survival_Highscore); }
// Overwrites the record without comparing it with the old one, so keeping the best score is up to
// the caller.
void PlayerPrefsManager::SetHighScore_Survival(int value) { setInt(Survival_Highscore, value); }
int PlayerPrefsManager::GetNightMode() { return getInt(NightModePref); }
void PlayerPrefsManager::SetNightMode(int value) { setInt(NightModePref, value); }
// Keeps the result usable as an index into `count` entries. With a count of 3, a stored 2 is
// returned as it is, while 3 or -1 gives 0. A count of 0 also gives 0, so an empty list has to be
// handled by the caller.
int PlayerPrefsManager::selectedSniper(int count) {
    const int stored = GetCurrentlySelectedPlayer();
    return stored >= 0 && stored < count ? stored : 0;
}

int PlayerPrefsManager::GetCurrentlySelectedPlayer() { return getInt(CurrentlySelectedPlayerPref); }
void PlayerPrefsManager::SetCurrentlySelectedPlayer(int value) { setInt(CurrentlySelectedPlayerPref, value); }
int PlayerPrefsManager::GetCurrentlySelectedSkinPref() { return getInt(CurrentlySelectedSkinPref); }
void PlayerPrefsManager::SetCurrentlySelectedSkinPref(int value) { setInt(CurrentlySelectedSkinPref, value); }
int PlayerPrefsManager::GetRateGame() { return getInt(RateGamePref); }
void PlayerPrefsManager::SetRateGame(int value) { setInt(RateGamePref, value); }
// A damaged or hand-edited value would turn the look rotation into NaN or stop it: a value that
// is not a number, or one stored as an int or a string (read as 0), reads as the first-run 5; any
// other is held within the slider's reach either way. The stored value is left as it is.
float PlayerPrefsManager::GetSensitivity() {
    const float value = store().getFloat(SensitivityPref);
    // The finite test has to come before the clamp: comparisons with NaN are false, so std::clamp
    // could not filter one out. A 0 that was really written as a float stays 0.
    if (!std::isfinite(value) || (value == 0.0f && storedAsOtherType(SensitivityPref))) return kDefaultSensitivity;
    // The sign is kept: -4 stays -4, -25 becomes -10 and 25 becomes 10.
    return std::clamp(value, -kMaxSensitivity, kMaxSensitivity);
}
// Limits apply on reading only: 50 is stored as 50 and GetSensitivity returns 10 for it.
void PlayerPrefsManager::SetSensitivity(float value) { saved(store().setFloat(SensitivityPref, value)); }
int PlayerPrefsManager::GetEnemyKilled() { return getInt(EnemyKilledPred); }
int PlayerPrefsManager::GetTutorials() { return getInt(TutorialPref); }
void PlayerPrefsManager::SetTutorials(int value) { setInt(TutorialPref, value); }
int PlayerPrefsManager::GetNext() { return getInt(NextPref); }
void PlayerPrefsManager::SetNext(int value) { setInt(NextPref, value); }
int PlayerPrefsManager::GetOffer() { return getInt(OfferPref); }
void PlayerPrefsManager::SetOffer(int value) { setInt(OfferPref, value); }
int PlayerPrefsManager::GetUseAction() { return getInt(UseActionPref); }
void PlayerPrefsManager::SetUseAction(int value) { setInt(UseActionPref, value); }

// The balance is widened to 64 bits before the addition. A balance of 2147483647 plus 100 is
// therefore summed exactly and then held at 2147483647.
void PlayerPrefsManager::SetCash(int value) { setInt(CashPref, saturated(std::int64_t{GetCash()} + value)); }
// The balance is not checked: deducting 80 from 50 stores -30, so a caller has to test first
// whether the player can pay. Subtracting in 64 bits also copes with the most negative int, whose
// negation would not fit in 32.
void PlayerPrefsManager::DeductCash(int value) { setInt(CashPref, saturated(std::int64_t{GetCash()} - value)); }
void PlayerPrefsManager::SetHeadshot(int value) { setInt(HeadshotPref, saturated(std::int64_t{GetHeadshot()} + value)); }
void PlayerPrefsManager::SetEnemyKilled(int value) { setInt(EnemyKilledPred, saturated(std::int64_t{GetEnemyKilled()} + value)); }

// Index 4 gives "UnlockPlayer4". Changing this format would cut the game off from flags already
// stored.
std::string PlayerPrefsManager::UnlockPlayerKey(int index) { return std::string(UnlockPlayerPref) + std::to_string(index); }
int PlayerPrefsManager::GetUnlockPlayer(int index) { return getInt(UnlockPlayerKey(index)); }
void PlayerPrefsManager::SetUnlockPlayer(int index, int value) { setInt(UnlockPlayerKey(index), value); }

// Tells an absent key from a stored 0 or empty string, which the getters alone cannot do.
bool PlayerPrefsManager::HasKey(std::string_view key) { return store().hasKey(key); }
float PlayerPrefsManager::GetFloat(std::string_view key) { return store().getFloat(key); }
void PlayerPrefsManager::SetFloat(std::string_view key, float value) { saved(store().setFloat(key, value)); }
std::string PlayerPrefsManager::GetString(std::string_view key) { return store().getString(key); }
void PlayerPrefsManager::SetString(std::string_view key, const std::string& value) { saved(store().setString(key, value)); }

// With the keys gone "FirstRun" reads 0, which makes Splash write the first-run profile again.
void PlayerPrefsManager::DeleteAllData() { saved(store().deleteAll()); }

// The setters called inside `writes` are the ordinary ones; the result of the batch as a whole
// gets its own check here.
void PlayerPrefsManager::writeTogether(const std::function<void()>& writes) { saved(store().batch(writes)); }

} // namespace game
