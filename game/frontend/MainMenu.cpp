/*
 * Handles the main menu's buttons and decides, each time it is enabled, whether to stay or pass
 * straight on to the level selection. The profile's "Next" value of 3 triggers that passing on,
 * which swaps the active screens; the remaining set-up runs in either case. Button handlers play
 * the click where they have one, then hand the work to a service, another screen or the page
 * opener. Services and screens that are not present are skipped.
 */
#include "game/frontend/MainMenu.h"

#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/frontend/CharacterSelection.h"
#include "game/frontend/FreeCoins.h"
#include "game/frontend/LevelSelect.h"
#include "game/frontend/MenuControls.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/services/Advertising.h"
#include "game/services/GamesService.h"
#include "game/services/OutsideLinks.h"
#include "game/services/RewardedVideo.h"

namespace game {

using P = PlayerPrefsManager;

void MainMenu::OnEnable() {
    // This has to come before the flag is cleared below, because activating the level selection is
    // what makes it read showLevelSelection.
    if (P::GetNext() == 3) openLevelSelectionAfterMission();
    if (topBar) topBar->Initialization();
    LevelSelect::showLevelSelection = false;
    setObjectActive(exitButton, true);
    if (settings) settings->Initialization();
}

// "Next" is consumed here, so only the first return to the menus skips the main menu. The level
// selection reads its flag on activation, before this screen clears it.
void MainMenu::openLevelSelectionAfterMission() {
    P::SetNext(0);
    setObjectActive(mainMenuScreen, false);
    if (gearSelection) gearSelection->gameObject().setActive(false);
    setObjectActive(levelSelection, true);
}

void MainMenu::Start() {
    // Kept as a reference to this object, which CharacterSelection hides and hands to the gear
    // screen.
    mainMenuScreen = &gameObject();
    if (Advertising* ads = Advertising::instance.get()) ads->DestroyBannerAd(); // no banner in the menus
}

// Escape leaves the game at once, without asking, on the same path as the exit button.
void MainMenu::Update() {
    if (engine::Input::getKeyDown(engine::KeyCode::Escape)) Exit();
}

void MainMenu::click() const { playClick(buttonAudioSource); }

void MainMenu::Exit() {
    click();
    engine::Engine::current().platform().quit();
}

void MainMenu::CharacterSelection() {
    if (!gearSelection) return;
    // The reference is handed over before the screens are swapped, so the gear screen knows which
    // one opened it when it becomes active. With no gear screen the menu stays visible.
    gearSelection->TakeMyReference(mainMenuScreen.get());
    setObjectActive(mainMenuScreen, false);
    gearSelection->gameObject().setActive(true);
}

// One control can both open and close a panel, since the new state is the opposite of the target's
// own flag. A null target gives only the click.
void MainMenu::ToggleObject(engine::GameObject* target) {
    click();
    if (target) target->setActive(!target->activeSelf());
}

void MainMenu::ShowAchievements() {
    if (GamesService* service = GamesService::instance.get()) service->ShowAchievementUI();
}

void MainMenu::ShowLeaderboard() {
    if (GamesService* service = GamesService::instance.get()) service->ShowLeaderboardUI();
}

// Shows an ordinary interstitial, and only if one can be shown at that moment; otherwise the press
// does nothing.
void MainMenu::ShowMediationTestSuite() {
    if (Advertising* ads = Advertising::instance.get(); ads && ads->canShowInterstitial()) ads->ShowInterstitialAd();
}

void MainMenu::GetFreeCoins() {
    click();
    // The fallback runs only when no video could be offered, so a single press does not lead to
    // both outcomes here.
    if (!offerRewardedVideo(*this, &MainMenu::YesMainMenuReward)) NoMainMenuReward();
}

void MainMenu::YesMainMenuReward() { FreeCoins::grant(infoDialoge.get(), topBar.get()); }

void MainMenu::NoMainMenuReward() { FreeCoins::noVideo(infoDialoge.get()); }

// A page the device could not open says so, rather than the press doing nothing.
void MainMenu::openPage(const std::string& address) {
    if (!OutsideLinks::open(address) && infoDialoge) infoDialoge->ShowInformation("The page could not be opened.");
}

void MainMenu::RateUs() {
    click();
    openPage(OutsideLinks::ownStorePage());
}

// The argument picks the product, and OutsideLinks turns it into the page address.
void MainMenu::Promotion(const std::string& s) {
    click();
    openPage(OutsideLinks::storePage(s));
}

void MainMenu::MoreGames() {
    click();
    openPage(OutsideLinks::developerPage());
}

void MainMenu::FaceBook() {
    click();
    openPage(OutsideLinks::socialPage());
}

void MainMenu::Youtube() {
    click();
    openPage(OutsideLinks::videoChannel());
}

// Here the argument is the address itself and is passed on unchanged, unlike in Promotion.
void MainMenu::OpenURL(const std::string& val) {
    click();
    openPage(val);
}

// The public button handlers are registered as operations. openPage and click stay internal,
// reached only through them.
LONGSHOT_COMPONENT(MainMenu) {
    type.field("buttonAudioSource", &MainMenu::buttonAudioSource)
        .field("mainMenuScreen", &MainMenu::mainMenuScreen)
        .field("levelSelection", &MainMenu::levelSelection)
        .field("gearSelection", &MainMenu::gearSelection)
        .field("topBar", &MainMenu::topBar)
        .field("settings", &MainMenu::settings)
        .field("exitButton", &MainMenu::exitButton)
        .field("infoDialoge", &MainMenu::infoDialoge)
        .op("ShowMediationTestSuite", &MainMenu::ShowMediationTestSuite)
        .op("ShowAchievements", &MainMenu::ShowAchievements)
        .op("CharacterSelection", &MainMenu::CharacterSelection)
        .op("ShowLeaderboard", &MainMenu::ShowLeaderboard)
        .op("GetFreeCoins", &MainMenu::GetFreeCoins)
        .op("YesMainMenuReward", &MainMenu::YesMainMenuReward)
        .op("NoMainMenuReward", &MainMenu::NoMainMenuReward)
        .op("Exit", &MainMenu::Exit)
        .op("RateUs", &MainMenu::RateUs)
        .op("Promotion", &MainMenu::Promotion)
        .op("MoreGames", &MainMenu::MoreGames)
        .op("FaceBook", &MainMenu::FaceBook)
        .op("Youtube", &MainMenu::Youtube)
        .op("ToggleObject", &MainMenu::ToggleObject)
        .op("OpenURL", &MainMenu::OpenURL);
}

} // namespace game
