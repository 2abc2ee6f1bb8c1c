/*
 * Runs the rifle browser around one index, currentCharacterIndex: the visible model, stats, price
 * and lock state are all derived from it. OnEnable sets it from the profile, show() moves it, and
 * buying or selecting writes to the profile for the rifle it points at. After a change to
 * ownership or selection CheckForLocks() must run again, because the buttons and tags are not
 * updated by themselves. The view camera is created anew for each rifle shown and destroyed when
 * the screen is disabled.
 */
#include "game/frontend/CharacterSelection.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/frontend/FreeCoins.h"
#include "game/frontend/LevelSelect.h"
#include "game/frontend/MenuControls.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/services/RewardedVideo.h"
#include "kits/camera/OrbitCamera.h"
#include "kits/haptics/Haptics.h"

#include <array>
#include <string>

namespace game {

using P = PlayerPrefsManager;

namespace {

// One rifle's stat texts, shown as they stand; nothing here calculates with them.
struct Stats {
    const char* damage;
    const char* accuracy;
    const char* range;
    const char* ammo;
};

// Row n belongs to the rifle at index n in guns and gunNames, so the three must keep the same
// order. The 17 rows cover indices 0 to 16.
constexpr std::array<Stats, 17> kStats = {{
    {"50 %", "55 %", "60 %", "45 %"},
    {"55 %", "60 %", "65 %", "50 %"},
    {"60 %", "65 %", "65 %", "55 %"},
    {"50 %", "65 %", "75 %", "60 %"},
    {"55 %", "70 %", "65 %", "65 %"},
    {"70 %", "65 %", "70 %", "70 %"},
    {"70 %", "75 %", "60 %", "55 %"},
    {"80 %", "60 %", "65 %", "60 %"},
    {"75 %", "65 %", "70 %", "65 %"},
    {"60 %", "75 %", "80 %", "65 %"},
    {"75 %", "75 %", "80 %", "65 %"},
    {"85 %", "95 %", "100 %", "75 %"},
    {"90 %", "85 %", "75 %", "80 %"},
    {"100 %", "85 %", "85 %", "90 %"},
    {"100 %", "95 %", "85 %", "100 %"},
    {"100 %", "85 %", "85 %", "90 %"},
    {"100 %", "95 %", "85 %", "100 %"},
}};

// A label that is not set is skipped, so a screen may leave out any of the stat texts.
void setText(const engine::Ref<engine::Text>& label, const char* text) {
    if (label) label->text = text;
}

} // namespace

void CharacterSelection::click() const { playClick(buttonAudioSource); }

// Remembers this screen's own object for GoToPreviousScreen() to hide.
void CharacterSelection::Start() { characterSelectionScreen = &gameObject(); }

// All models are hidden first, so that whichever one was left visible before, only the current one
// is on afterwards. The index must be settled before the stats, price and locks are filled in,
// since they read it.
void CharacterSelection::OnEnable() {
    for (const auto& gun : guns) setObjectActive(gun, false);
    // A saved sniper the screen has no model for (a damaged profile) shows the first one; the
    // saved value itself is left for the player to change.
    currentCharacterIndex = P::GetCurrentlySelectedPlayer();
    if (currentCharacterIndex < 0 || currentCharacterIndex >= static_cast<int>(guns.size())) currentCharacterIndex = 0;
    SetCharacterStats(currentCharacterIndex);
    // The index check above turns a bad index into 0, which still names no model when guns is
    // empty, hence this test.
    if (!guns.empty()) setObjectActive(guns[static_cast<std::size_t>(currentCharacterIndex)], true);
    refreshViewCamera();
    if (topBar) topBar->Initialization();
    if (gunPriceText) gunPriceText->text = std::to_string(price(currentCharacterIndex));
    CheckForLocks();
    LevelSelect::showLevelSelection = false;
    // The gesture hint shows on each opening of the screen and is hidden after 3 seconds.
    if (gesture) {
        gesture->setActive(true);
        invoke(&CharacterSelection::HideGesture, 3.0f);
    }
}

// The view camera goes with the screen, so nothing renders the rifle behind the other screens.
void CharacterSelection::OnDisable() {
    if (cam) engine::destroy(cam.get());
    cam.reset();
}

void CharacterSelection::HideGesture() { setObjectActive(gesture, false); }

// Replaces the view camera instead of moving it, so each rifle starts from the same pose, that of
// gunCameraIns or the origin position without one. The old camera is destroyed and cam cleared
// before the early returns, so cam is left empty when no new camera can be made.
void CharacterSelection::refreshViewCamera() {
    if (cam) engine::destroy(cam.get());
    cam.reset();
    if (!gunCamera) return;
    const engine::Vec3 at = gunCameraIns ? gunCameraIns->transform().position() : engine::Vec3(0);
    const engine::Quat facing = gunCameraIns ? gunCameraIns->transform().rotation() : engine::Quat(1, 0, 0, 0);
    cam = engine::instantiate(gunCamera, at, facing);
    if (!cam) return; // logged by the loader
    // The orbit controller may sit on a child of the template. Its target is a scene object, so it
    // is set here, after the camera has been created.
    if (auto* orbit = cam->getComponentInChildren<kits::OrbitCamera>(true)) orbit->targetToLook = gunsRoot;
}

// Without game data the price is 0.
int CharacterSelection::price(int index) const { return gameData ? GameData::entry(gameData->gunPrice, index) : 0; }

// The name and the stats have separate limits. An id outside gunNames blanks the name, while an id
// outside kStats leaves the four stat texts as they were.
void CharacterSelection::SetCharacterStats(int gunID) {
    if (gunNameText)
        gunNameText->text =
            gunID >= 0 && gunID < static_cast<int>(gunNames.size()) ? gunNames[static_cast<std::size_t>(gunID)] : "";
    if (gunID < 0 || gunID >= static_cast<int>(kStats.size())) return;
    const Stats& s = kStats[static_cast<std::size_t>(gunID)];
    setText(damageImg, s.damage);
    setText(accuracyImg, s.accuracy);
    setText(rangeImg, s.range);
    setText(ammoImg, s.ammo);
}

// Makes the buy and select controls exclusive: a locked rifle shows the lock, the buy button and
// the price tag, an owned one the select button. It reads the profile each time, so it must be
// called after the profile is written.
void CharacterSelection::CheckForLocks() {
    const bool owned = P::GetUnlockPlayer(currentCharacterIndex) == 3;
    setObjectActive(lockImageOfChar, !owned);
    setObjectActive(purchaseCharacterButton, !owned);
    // The whole tag is switched, not just the number, so the label's parent has to be the price
    // tag itself.
    if (gunPriceText)
        if (engine::Transform* tag = gunPriceText->transform().parent()) tag->gameObject().setActive(!owned);
    setObjectActive(selectCharacterButton, owned);
    // Both conditions are needed: a rifle that is not owned never carries the tag, even if the
    // profile names it as selected.
    setObjectActive(selectedTag, owned && currentCharacterIndex == P::selectedSniper(static_cast<int>(guns.size())));
}

// Browsing: the model at `index`, a new view camera, the stats, locks and price. The index is
// kept within the models the screen has.
void CharacterSelection::show(int index) {
    click();
    const int count = static_cast<int>(guns.size());
    // The old model is hidden before the index moves, as afterwards nothing would tell which one
    // was on.
    if (count > 0 && currentCharacterIndex >= 0 && currentCharacterIndex < count)
        setObjectActive(guns[static_cast<std::size_t>(currentCharacterIndex)], false);
    // An index out of range leaves the current one in place, and the next line turns the model
    // just hidden back on.
    if (count > 0 && index >= 0 && index < count) currentCharacterIndex = index;
    if (count > 0) setObjectActive(guns[static_cast<std::size_t>(currentCharacterIndex)], true);
    refreshViewCamera();
    SetCharacterStats(currentCharacterIndex);
    CheckForLocks();
    if (gunPriceText) gunPriceText->text = std::to_string(price(currentCharacterIndex));
}

// Stops at the last rifle without wrapping; there show() gets the same index, which still clicks
// and renews the view camera. The size is cast before 1 is taken off, so an empty list gives -1
// and the index stays, where the unsigned size would wrap to a huge number.
void CharacterSelection::NextCharacter() {
    show(currentCharacterIndex < static_cast<int>(guns.size()) - 1 ? currentCharacterIndex + 1 : currentCharacterIndex);
    engine::log::info("gunID: {}", currentCharacterIndex);
}

// Stops at index 0 in the same way.
void CharacterSelection::PreviousCharacter() {
    show(currentCharacterIndex > 0 ? currentCharacterIndex - 1 : currentCharacterIndex);
}

void CharacterSelection::SelectCharacterByIndex(int i) { show(i); }

void CharacterSelection::SelectCharacter() {
    click();
    // Saves the choice first, then refreshes the locks so that the selected tag appears on this
    // rifle.
    P::SetCurrentlySelectedPlayer(currentCharacterIndex);
    CheckForLocks();
}

// Cash equal to the price suffices. The sniper is then owned, not yet selected.
void CharacterSelection::BuyCharacter() {
    click();
    const int cost = price(currentCharacterIndex);
    // Too little cash opens the dialog and vibrates, and the profile is left untouched.
    if (P::GetCash() < cost) {
        setObjectActive(needCashDialoge, true);
        kits::Haptics::vibrate();
        return;
    }
    // 3 is the value CheckForLocks() takes as owned; the two must change together.
    P::SetUnlockPlayer(currentCharacterIndex, 3);
    P::DeductCash(cost);
    CheckForLocks();
    if (topBar) topBar->Initialization();
}

void CharacterSelection::GetFreeCoins() {
    click();
    // The reward handler is passed along with the offer. When the offer returns false, the refusal
    // is handled at once.
    if (!offerRewardedVideo(*this, &CharacterSelection::YesCharacterSelectionReward)) NoCharacterSelectionReward();
}

void CharacterSelection::YesCharacterSelectionReward() {
    // The listeners are cleared before the coins are granted, as this offer is finished.
    clearRewardListeners();
    setObjectActive(needCashDialoge, false);
    FreeCoins::grant(infoDialoge.get(), topBar.get());
}

void CharacterSelection::NoCharacterSelectionReward() {
    setObjectActive(needCashDialoge, false);
    FreeCoins::noVideo(infoDialoge.get());
}

// The opening screen has to hand itself over here, or GoToPreviousScreen() has nothing to return
// to.
void CharacterSelection::TakeMyReference(engine::GameObject* reference) { previousScreen = reference; }

void CharacterSelection::GoToPreviousScreen() {
    setObjectActive(characterSelectionScreen, false);
    setObjectActive(previousScreen, true);
}

// The shown index, the live camera and the two screen references are not registered: they are set
// at run time by the methods above.
LONGSHOT_COMPONENT(CharacterSelection) {
    type.field("gunCamera", &CharacterSelection::gunCamera)
        .field("gunsRoot", &CharacterSelection::gunsRoot)
        .field("gunCameraIns", &CharacterSelection::gunCameraIns)
        .field("guns", &CharacterSelection::guns)
        .field("gesture", &CharacterSelection::gesture)
        .field("gameData", &CharacterSelection::gameData)
        .field("lockImageOfChar", &CharacterSelection::lockImageOfChar)
        .field("selectCharacterButton", &CharacterSelection::selectCharacterButton)
        .field("purchaseCharacterButton", &CharacterSelection::purchaseCharacterButton)
        .field("damageImg", &CharacterSelection::damageImg)
        .field("accuracyImg", &CharacterSelection::accuracyImg)
        .field("rangeImg", &CharacterSelection::rangeImg)
        .field("ammoImg", &CharacterSelection::ammoImg)
        .field("topBar", &CharacterSelection::topBar)
        .field("gunPriceText", &CharacterSelection::gunPriceText)
        .field("buttonAudioSource", &CharacterSelection::buttonAudioSource)
        .field("needCashDialoge", &CharacterSelection::needCashDialoge)
        .field("infoDialoge", &CharacterSelection::infoDialoge)
        .field("selectedTag", &CharacterSelection::selectedTag)
        .field("gunNameText", &CharacterSelection::gunNameText)
        .field("gunNames", &CharacterSelection::gunNames)
        .op("NextCharacter", &CharacterSelection::NextCharacter)
        .op("PreviousCharacter", &CharacterSelection::PreviousCharacter)
        .op("SelectCharacterByIndex", &CharacterSelection::SelectCharacterByIndex)
        .op("SelectCharacter", &CharacterSelection::SelectCharacter)
        .op("BuyCharacter", &CharacterSelection::BuyCharacter)
        .op("GetFreeCoins", &CharacterSelection::GetFreeCoins)
        .op("YesCharacterSelectionReward", &CharacterSelection::YesCharacterSelectionReward)
        .op("NoCharacterSelectionReward", &CharacterSelection::NoCharacterSelectionReward)
        .op("TakeMyReference", &CharacterSelection::TakeMyReference)
        .op("GoToPreviousScreen", &CharacterSelection::GoToPreviousScreen)
        .op("CheckForLocks", &CharacterSelection::CheckForLocks)
        .op("SetCharacterStats", &CharacterSelection::SetCharacterStats)
        .op("HideGesture", &CharacterSelection::HideGesture);
}

} // namespace game
