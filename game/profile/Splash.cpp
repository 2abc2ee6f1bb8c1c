/*
 * Prepares the program at start-up and hands over to the next scene. Awake resets the time scale,
 * writes the first-run profile if there is none, and calls ContinueLoading, which spawns the
 * run-long controllers and starts the coroutine Method. That one waits for the start delay and
 * then starts a second coroutine, which performs the load.
 */
#include "game/profile/Splash.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/services/OutsideLinks.h"
#include "game/services/Templates.h"

namespace game {

using engine::Time;

void Splash::Awake() {
    instance = this;
    Time::scale().setBase(1.0f);
    // Has to come before the first-run test: after a wipe "FirstRun" reads 0, so the starting
    // profile is written again in the same start.
    if (deleteAllWhenStart) PlayerPrefsManager::DeleteAllData();
    engine::Engine::current().platform().keepScreenAwake(true);
    // Any value other than 0 counts as already set up.
    if (PlayerPrefsManager::GetFirstRun() == 0) writeFirstRunProfile(startingScore);
    ContinueLoading();
    PlayerPrefsManager::SetNext(0);
}

// One batch: a start killed halfway must not leave "FirstRun" set over a half-written profile.
void Splash::writeFirstRunProfile(int startingScore) {
    using P = PlayerPrefsManager;
    P::writeTogether([startingScore] {
        P::SetFirstRun(3);
        P::SetIsGDPRSet(3);
        P::SetAmbientSound(3);
        P::SetAmbientMusic(3);
        P::SetQuality(0);
        P::SetPlayerName("Kestrelwick");
        P::SetIsPlayerNameSet(1);
        P::SetLevelsOfStory_One(1);
        P::SetLevelsOfStory_Two(1);
        P::SetLevelsOfStory_Three(1);
        P::SetSMap(1);
        P::SetUnlockPlayer(0, 3);
        P::SetCurrentlySelectedPlayer(0);
        P::SetSensitivity(5.0f);
        P::SetTutorials(3);
        // SetCash adds to the balance: with no cash stored and a starting score of 100 the result
        // is 100, while cash already present would be increased.
        P::SetCash(startingScore);
    });
    engine::log::info("first-run profile written");
}

void Splash::ContinueLoading() {
    // Later copies of these run-long controllers remove themselves.
    spawnTemplate(adsTemplate);
    spawnTemplate(playServices);
    if (loadingScreen) loadingScreen->setActive(true);
    startCoroutine(Method());
}

engine::Routine Splash::Method() {
    display().reset();
    co_await engine::waitForSeconds(startDelay);
    // The target is the next scene in build order, so from build index 0 this loads scene 1.
    startCoroutine(LoadTheLevel(engine::Engine::current().scenes().activeScene().buildIndex + 1));
}

// Passes false because Method has already cleared the display before its delay.
engine::Routine Splash::LoadTheLevel(int a) { return game::LoadTheLevel(&ao, a, display(), " %", false); }

void Splash::DownloadLink() { OutsideLinks::open(OutsideLinks::ownStorePage()); }

void Splash::Quit() { engine::Engine::current().platform().quit(); }

LONGSHOT_COMPONENT(Splash) {
    type.field("deleteAllWhenStart", &Splash::deleteAllWhenStart)
        .field("startDelay", &Splash::startDelay)
        .field("startingScore", &Splash::startingScore)
        .field("adsTemplate", &Splash::adsTemplate)
        .field("playServices", &Splash::playServices)
        .field("loadingScreen", &Splash::loadingScreen)
        .field("loadingRadial", &Splash::loadingRadial)
        .field("loadingText", &Splash::loadingText)
        .op("ContinueLoading", &Splash::ContinueLoading)
        .op("DownloadLink", &Splash::DownloadLink)
        .op("Quit", &Splash::Quit);
}

} // namespace game
