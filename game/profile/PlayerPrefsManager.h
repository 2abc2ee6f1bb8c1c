#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// The one gateway to the player profile. Every read goes to the preference store and every write
// goes straight into it; no value is cached here. Absent keys read 0, 0.0 or "". "Set flags" hold
// 3 for yes: writers write 3 or 0 and readers compare with 3.
class PlayerPrefsManager {
public:
    // The reader of every set flag: yes only at 3.
    static constexpr int kSetFlag = 3;
    static bool isSetFlag(int value) { return value == kSetFlag; }

    static constexpr std::string_view FirstRunPref = "FirstRun";
    static constexpr std::string_view IsGDPRSetPref = "IsGDPRSet";
    static constexpr std::string_view GDPRValuePref = "GDPRValue";
    static constexpr std::string_view AmbientSoundPref = "AmbientSound";
    static constexpr std::string_view AmbientMusicPref = "AmbientMusic";
    static constexpr std::string_view AmbientColorPref = "AmbientColor";
    static constexpr std::string_view QualityPref = "Quality";
    static constexpr std::string_view ResolutionPref = "Resolution";
    static constexpr std::string_view IsPlayerNameSetPref = "IsPlayerNameSet";
    static constexpr std::string_view PlayerNamePref = "PlayerName";
    static constexpr std::string_view CashPref = "Cash";
    static constexpr std::string_view HeadshotPref = "Headshot";
    static constexpr std::string_view MapPref = "Map";
    static constexpr std::string_view CurrentLevelOfStoryOnePref = "CurrentLevelOfStoryOne";
    static constexpr std::string_view CurrentLevelOfStoryTwoPref = "CurrentLevelOfStoryTwo";
    static constexpr std::string_view CurrentLevelOfStoryThreePref = "CurrentLevelOfStoryThree";
    static constexpr std::string_view LevelsOfStory_OnePref = "LevelsOfStory_One";
    static constexpr std::string_view LevelsOfStory_TwoPref = "LevelsOfStory_Two";
    static constexpr std::string_view LevelsOfStory_ThreePref = "LevelsOfStory_Three";
    static constexpr std::string_view Survival_Highscore = "Survival_Highscore";
    static constexpr std::string_view NightModePref = "NightMode";
    static constexpr std::string_view CurrentlySelectedPlayerPref = "CurrentlySelectedPlayer";
    static constexpr std::string_view CurrentlySelectedSkinPref = "CurrentlySelectedSkin";
    static constexpr std::string_view RateGamePref = "RateGame";
    static constexpr std::string_view SensitivityPref = "Sensitivity";
    static constexpr std::string_view EnemyKilledPred = "EnemyKilled";
    static constexpr std::string_view TutorialPref = "SwipeTut";
    static constexpr std::string_view NextPref = "Next";
    static constexpr std::string_view OfferPref = "Offer";
    static constexpr std::string_view UseActionPref = "UseAction";
    static constexpr std::string_view UnlockPlayerPref = "UnlockPlayer";

    // "Sensitivity" as the first run writes it, and the largest magnitude a read returns.
    static constexpr float kDefaultSensitivity = 5.0f;
    static constexpr float kMaxSensitivity = 10.0f;

    static int GetFirstRun();
    static void SetFirstRun(int value);
    static int GetIsGDPRSet();
    static void SetIsGDPRSet(int value);
    static int GetGDPRValue();
    static void SetGDPRValue(int value);
    static int GetAmbientSound();
    static void SetAmbientSound(int value);
    static int GetAmbientMusic();
    static void SetAmbientMusic(int value);
    static int GetAmbientColor();
    static void SetAmbientColor(int value);
    static int GetQuality();
    static void SetQuality(int value);
    static int GetResolution();
    static void SetResolution(int value);
    static int GetIsPlayerNameSet();
    static void SetIsPlayerNameSet(int value);
    static std::string GetPlayerName();
    static void SetPlayerName(const std::string& value);
    static int GetCash();
    static int GetHeadshot();
    static int GetMap();
    static void SetSMap(int value);
    static int GetCurrentLevelOfStoryOne();
    static void SetCurrentLevelOfStoryOne(int value);
    static int GetCurrentLevelOfStoryTwo();
    static void SetCurrentLevelOfStoryTwo(int value);
    static int GetCurrentLevelOfStoryThree();
    static void SetCurrentLevelOfStoryThree(int value);
    static int GetLevelsOfStory_One();
    static void SetLevelsOfStory_One(int value);
    static int GetLevelsOfStory_Two();
    static void SetLevelsOfStory_Two(int value);
    static int GetLevelsOfStory_Three();
    static void SetLevelsOfStory_Three(int value);
    static int GetHighScore_Survival();
    static void SetHighScore_Survival(int value);
    static int GetNightMode();
    static void SetNightMode(int value);
    static int GetCurrentlySelectedPlayer();
    // The selected sniper among `count` of them: the stored index, or 0 when it is out of range
    // (the stored value is left as it is).
    static int selectedSniper(int count);
    static void SetCurrentlySelectedPlayer(int value);
    static int GetCurrentlySelectedSkinPref();
    static void SetCurrentlySelectedSkinPref(int value);
    static int GetRateGame();
    static void SetRateGame(int value);
    static float GetSensitivity();
    static void SetSensitivity(float value);
    static int GetEnemyKilled();
    static int GetTutorials();
    static void SetTutorials(int value);
    static int GetNext();
    static void SetNext(int value);
    static int GetOffer();
    static void SetOffer(int value);
    static int GetUseAction();
    static void SetUseAction(int value);

    // Accumulating writers: the argument is the amount to add, never a new total. The balance may
    // go negative; sums stop at the ends of the 32-bit range rather than wrap around.
    static void SetCash(int value);
    static void DeductCash(int value);
    static void SetHeadshot(int value);
    static void SetEnemyKilled(int value);

    // Per-sniper ownership flag under "UnlockPlayer<index>".
    static int GetUnlockPlayer(int index);
    static void SetUnlockPlayer(int index, int value);
    static std::string UnlockPlayerKey(int index);

    // Any other key (the player's options beyond these): as the store holds it, and whether it
    // holds one at all.
    static bool HasKey(std::string_view key);
    static float GetFloat(std::string_view key);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, const std::string& value);

    // Returns the profile to the state of a fresh installation.
    static void DeleteAllData();

    // Runs the writes of `writes` as one: a killed process leaves all of them or none on disk.
    static void writeTogether(const std::function<void()>& writes);
};

} // namespace game
