/*
 * Runs one mission from its objective screen to its result, joining the level, the player, the
 * screens, audio, ads and payout. A level hands over its settings through
 * SetCurrentLevelObjective, OkButton starts play, Update drives the time limit and the outlines,
 * and a failure, completion or time-out ends it. result_ records the outcome shown, and the kill
 * and end handlers test it first, so late events change nothing. Several steps are delayed calls
 * or coroutines, so the base time scale is part of the state: pausing sets it to 0, results to
 * almost 0.
 */
#include "game/mission/GameStateManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/frontend/InfoDialoge.h"
#include "game/frontend/SenstivitySettings.h"
#include "game/mission/LevelManager.h"
#include "game/mission/MissionPlayer.h"
#include "game/opponents/ObjectPooler.h"
#include "game/opponents/PeopleShouting.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/services/AdCountdown.h"
#include "game/services/Advertising.h"
#include "game/services/AnalyticsScript.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Time;
using P = PlayerPrefsManager;

namespace {

// Scene references may be unassigned; the screens are switched through these helpers, which skip
// an empty one.
void setActive(const Ref<GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
// Switches the object that carries the component, not the component alone.
template <class T> void setActiveOf(const Ref<T>& c, bool on) {
    if (c) c->gameObject().setActive(on);
}
template <class T> void setText(const Ref<T>& label, std::string text) {
    if (label) label->text = std::move(text);
}
void setAll(const std::vector<Ref<GameObject>>& objects, bool on) {
    for (const auto& o : objects) setActive(o, on);
}
// The row of a mode's objective or hint table that the profile's level index picks.
void setRow(const Ref<engine::Text>& label, const std::vector<std::string>* table, int mode) {
    // A mode without a table leaves the label's old text; a row missing from an existing table
    // blanks it.
    if (table) setText(label, GameData::entry(*table, levelIndexOfMode(mode)));
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here. A
// helper whose constructor reads one of these fields needs that field declared before it.
GameStateManager::GameStateManager()
    : countdown_(minutes, seconds, alarmCheck), payout_(reward, levelCash, PrisonerCounter),
      exits_({canvasSceneName, gameplaySceneOneName, gameplaySceneTwoName, gameplaySceneThreeName, Survival, PVP_mode}),
      offers_(infoDialoge), sound_(buttonAudioSource, bgMusicAudioSource, ambientSound, ambientMusic) {}

void GameStateManager::Awake() {
    // CutSceneTimeline finds the controller through this pointer when its length has run out.
    instance = this;
    kits::MissionRequests::instance = this; // path movers' mission hooks
    kits::SlowMotionGate::instance.install(&playGate_, *this);
}

void GameStateManager::OnEnable() { InitializeSettings(); }

// Puts the screen into its state before play: time bar, pause button, gameplay screen and in-game
// hint stay hidden until OkButton brings them up.
void GameStateManager::Start() {
    Time::setTargetFrameRate(30);
    // TimeDown returns at once while this is false, so the clock waits for OkButton even on a
    // level with a time limit.
    timeCheck = false;
    outlineCheck = false;
    source = gameObject().getComponent<engine::AudioSource>();
    setActive(timeBar, false);
    setActive(pauseButton, false);
    setActive(gameplayScreen, false);
    setActiveOf(hintTextGameplay, false);
    const int mode = P::GetMap();
    if (mode == kModeSurvival) {
        setActive(PrisonerInfoBG, true);
        setActive(highScoreBox, true);
    } else {
        // Outside survival the prisoner box shows for PVP alone, and highScoreBox stays as the
        // scene has it.
        setActive(PrisonerInfoBG, mode == kModePvp);
    }
}

void GameStateManager::Update() {
    if (useTimeLimit) TimeDown();
    // Called each frame, with the flag off too: the first call after switching off is the one that
    // removes the outlines.
    outlines_.follow(outlineCheck);
}

void GameStateManager::InitializeSettings() {
    sound_.showSaved();
    if (sensitivity) sensitivity->Init();
    TurnSound();
    TurnMusic();
}

void GameStateManager::TurnSound() { sound_.turnSound(); }
void GameStateManager::TurnMusic() { sound_.turnMusic(); }
void GameStateManager::Set_AmbientSound() { sound_.saveSound(); }
void GameStateManager::Set_AmbientMusic() { sound_.saveMusic(); }
void GameStateManager::BackgroundMusicVolume(float volume) { sound_.setMusicVolume(volume); }

// With storyModesOnly, as SkipCutScene calls it, the texts of survival and PVP are left alone.
// Both SetCurrentLevelObjective overloads pass false, which fills them for every mode that has a
// table.
void GameStateManager::setObjectiveTexts(bool storyModesOnly) {
    const int mode = P::GetMap();
    if (!gameData || (storyModesOnly && !isStoryMode(mode))) return;
    setRow(objectiveTextTyperwithOutCutScene, gameData->objectives(mode), mode);
    setRow(hintText, gameData->hints(mode), mode);
}

// Shared by both overloads below. The level and the player are kept for OkButton, which notifies
// the one and activates the other.
void GameStateManager::storeLevelSettings(int cash, bool useTime, float secs, float mins, LevelManager* level,
                                          GameObject* player) {
    levelCash = cash;
    seconds = secs;
    minutes = mins;
    currentActiveLevel = level;
    useTimeLimit = useTime;
    currentPlayer = player;
}

void GameStateManager::SetCurrentLevelObjective(int getLevelCash, bool getUseTime, float getSeconds, float getMinutes,
                                                bool mustWatchCutscene, float getSkipTime, float getPlayTime, bool /*useMap*/,
                                                LevelManager* currentLevel, GameObject* playerObj) {
    storeLevelSettings(getLevelCash, getUseTime, getSeconds, getMinutes, currentLevel, playerObj);
    GetPlayerGameobjects();
    setActive(gameObjectiveScreen, true);
    setObjectiveTexts(false);
    // Two timers carry a skippable cut scene: with a skip time of 3 and a play time of 8, the play
    // button appears after 3 seconds and play starts by itself after 8. When the scene must be
    // watched neither is set, and the button waits for a CutSceneCompleted call such as the
    // timeline's.
    if (!mustWatchCutscene) {
        invoke(&GameStateManager::CutSceneCompleted, getSkipTime);
        invoke(&GameStateManager::PlayGame, getPlayTime);
    }
}

// The variant without timers: the play button can show at once, the skip button is hidden, and
// play waits for OkButton.
void GameStateManager::SetCurrentLevelObjective(int getLevelCash, bool getUseTime, float getSeconds, float getMinutes,
                                                bool usePlayButton, bool /*useMap*/, LevelManager* currentLevel,
                                                GameObject* playerPos) {
    // Normal speed comes first, because delays counted in game time would stand still at a base of
    // 0.
    Time::scale().setBase(1.0f);
    storeLevelSettings(getLevelCash, getUseTime, getSeconds, getMinutes, currentLevel, playerPos);
    GetPlayerGameobjects();
    setActive(gameObjectiveScreen, true);
    setActive(skipButton, false);
    if (usePlayButton) setActive(playButton, true);
    setObjectiveTexts(false);
}

// Collects what the hide and show methods for player objects and cameras switch later: the player,
// its view object and the cameras found.
void GameStateManager::GetPlayerGameobjects() {
    // Pushed even when null; setAll goes through setActive, which skips empty entries.
    currentPlayerObjects.push_back(currentPlayer);
    if (currentPlayer) {
        if (GameObject* view = playerViewObject(*currentPlayer)) {
            currentPlayerObjects.emplace_back(view);
            playerCam = view;
        }
    }
    // Only cameras active now: those of player variants not yet activated are not found.
    for (engine::Camera* cam : engine::findObjectsOfType<engine::Camera>()) {
        engine::log::debug("cam");
        currentPlayerCameras.emplace_back(&cam->gameObject());
    }
}

// Just offers the button; play begins when OkButton runs.
void GameStateManager::CutSceneCompleted() { setActive(playButton, true); }

void GameStateManager::SkipCutScene() {
    setActive(skipButton, false);
    setObjectiveTexts(true);
    Time::scale().setBase(1.0f);
}

// Goes from the objective screen to play. Listeners of onGamePlay run first, while the objective
// screen has not yet been taken down. The clock and the running flag are set before the level's
// CutSceneCompleted, so the level is told of a mission already under way, and the player is
// activated after that.
void GameStateManager::OkButton() {
    if (onGamePlay.hasListeners()) onGamePlay.invoke();
    Time::scale().setBase(1.0f);
    timeCheck = true;
    isGameRunning = true;
    // The bar follows the level's own setting, so a level without a limit shows no clock.
    setActive(timeBar, useTimeLimit);
    setActive(pauseButton, true);
    setActive(gameObjectiveScreen, false);
    setActiveOf(hintTextGameplay, true);
    if (gameData) setRow(hintTextGameplay, gameData->hints(P::GetMap()), P::GetMap());
    setActive(gameplayScreen, true);
    if (currentActiveLevel) currentActiveLevel->CutSceneCompleted();
    DisplayBannerAds();
    SpawnPlayer();
    DisplayBannerAds(); // once more, as designed
}

void GameStateManager::PlayGame() { OkButton(); }

void GameStateManager::SpawnPlayer() {
    // Set before the player is activated, so code that runs on activation already sees it.
    if (currentActiveLevel && currentActiveLevel->isFightWithPlayer) getHitOn = true;
    setActive(currentPlayer, true);
}

void GameStateManager::PauseGame() {
    isGameRunning = false;
    DestroyBannerAds();
    // The handle is kept so that ResumeGame can stop this countdown.
    pauseAdCountdown_ = startCoroutine(ShowInterstitialWithCountdown(viewAdMenu, countdownText, countdownDuration));
    setActive(gamePauseScreen, true);
    // At a base of 0, waits in game time, such as those of the popups and the outline, stand still
    // until the speed is restored.
    Time::scale().setBase(0.0f);
}

void GameStateManager::ResumeGame() {
    // A pause left before its countdown ran out shows no interstitial over the running game.
    stopCoroutine(pauseAdCountdown_);
    // A stopped coroutine cannot tidy up after itself, so its menu is hidden here.
    setActive(viewAdMenu, false);
    Time::scale().setBase(1.0f);
    timeCheck = true;
    setActive(gamePauseScreen, false);
    isGameRunning = true;
    DisplayBannerAds();
}

void GameStateManager::OnClick_ToggleOutline() {
    outlineCheck = true;
    // Hiding the button while the highlight runs keeps a second HandleOutline from starting over
    // the first; the coroutine brings it back at its end.
    setActive(outlineButton, false);
    engine::log::debug("Toggle Outline");
    startCoroutine(HandleOutline());
}

void GameStateManager::BlinkOutline() {
    outlineCheck = !outlineCheck;
    engine::log::debug("Toggle Outline");
}

// Runs 5.9 seconds of game time: 4 steady, eight flips 0.2 apart (1.6), then 0.3 before the button
// returns. The highlight is on when the flips begin, so the first turns it off and the eighth
// leaves it on. That is why it is switched off explicitly after the loop.
engine::Routine GameStateManager::HandleOutline() {
    co_await engine::waitForSeconds(4);
    for (int i = 0; i < 8; ++i) {
        BlinkOutline();
        co_await engine::waitForSeconds(0.2);
    }
    outlineCheck = false;
    engine::log::debug("Toggle Outline");
    co_await engine::waitForSeconds(0.3);
    setActive(outlineButton, true);
}

// The target is taken by value because the coroutine outlives the call that started it; a
// reference parameter could dangle across the wait.
engine::Routine GameStateManager::TurnOffObject(float time, Ref<GameObject> target) {
    co_await engine::waitForSeconds(time);
    setActive(target, false);
}

// Every leaving button: the loading screen and the banner (retry shows the loading screen first),
// normal speed, the scene load, then the interstitial countdown, which the scene switch cuts short.
void GameStateManager::leaveMission(bool loadingFirst, void (MissionExits::*exit)() const) {
    if (loadingFirst) setActive(loading, true);
    DestroyBannerAds();
    if (!loadingFirst) setActive(loading, true);
    // Leaving from a pause or result screen arrives here with a base of 0 or 1e-7, so the speed is
    // restored before the scene load.
    Time::scale().setBase(1.0f);
    (exits_.*exit)();
    DisplayAds();
}

void GameStateManager::RetryButton() { leaveMission(true, &MissionExits::retry); }
void GameStateManager::NextButton() { leaveMission(false, &MissionExits::next); }
void GameStateManager::LevelsButton() { leaveMission(false, &MissionExits::levels); }
void GameStateManager::MainMenuButton() { leaveMission(false, &MissionExits::mainMenu); }
// Modes outside the three stories go to the main menu instead of the level selection.
void GameStateManager::LeaveObjective() { isStoryMode(P::GetMap()) ? LevelsButton() : MainMenuButton(); }

void GameStateManager::showLevelUnavailable() {
    // Without a dialog to carry the message, the player is sent straight to the level selection.
    if (!infoDialoge) return LevelsButton();
    // The dialog calls back later, when this object may be gone, so the callback holds a Ref and
    // tests it instead of capturing this.
    Ref<GameStateManager> self(this);
    infoDialoge->ShowInformationThen("This level is not available yet.", [self] {
        if (self) self->LevelsButton();
    });
}

void GameStateManager::SetTrue(GameObject* target) {
    if (target) target->setActive(true);
}
void GameStateManager::SetFalse(GameObject* target) {
    if (target) target->setActive(false);
}
void GameStateManager::ToggleObject(GameObject* target) {
    if (target) target->setActive(!target->activeSelf());
}

void GameStateManager::Debuging(std::string debugtext) {
    setActive(debugObj, true);
    setText(debugText, std::move(debugtext));
}

void GameStateManager::HideGameplay() { setActive(gameplayScreen, false); }

void GameStateManager::ShowGameplay() {
    setActive(gameplayScreen, true);
    // A headshot's popup animation waits until the gameplay screen is back. The flag is cleared
    // once the animation has been started, so with no RewardsPopup assigned it stays set.
    if (isHeadshot && RewardsPopup) {
        playAnimatorState(RewardsPopup->gameObject(), "RewardsPopupAnim");
        isHeadshot = false;
    }
}

void GameStateManager::HidePlayerObjects() { setAll(currentPlayerObjects, false); }
// Delayed form; the cast picks the overload without arguments, since the bare name would be
// ambiguous.
void GameStateManager::HidePlayerObjects(float delay) {
    invoke(static_cast<void (GameStateManager::*)()>(&GameStateManager::HidePlayerObjects), delay);
}
void GameStateManager::ShowPlayerObjects() { setAll(currentPlayerObjects, true); }

void GameStateManager::HidePlayerCameras() { setAll(currentPlayerCameras, false); }
void GameStateManager::HidePlayerCameras(float t) {
    invoke(static_cast<void (GameStateManager::*)()>(&GameStateManager::HidePlayerCameras), t);
}
void GameStateManager::ShowPlayerCameras() { setAll(currentPlayerCameras, true); }

void GameStateManager::SetKillingInfo() {
    // A hide still pending from before would take this message down early, so it is cancelled
    // first.
    cancelInvoke(&GameStateManager::HideKillingInfo);
    setActiveOf(killingInfoText, true);
    setText(killingInfoText, "You are not allowed to kill Civilians.");
}

void GameStateManager::HideKillingInfo() { setActiveOf(killingInfoText, false); }

void GameStateManager::DisplayAds() {
    // Without an ad service the countdown is not started either, so leaving a mission shows no ad
    // menu.
    if (!Advertising::instance.get()) return;
    startCoroutine(ShowInterstitialWithCountdown(viewAdMenu, countdownText, countdownDuration));
}

void GameStateManager::DisplayBannerAds() {
    if (Advertising* ads = Advertising::instance.get()) ads->LoadBannerAd();
}

void GameStateManager::DestroyBannerAds() {
    if (Advertising* ads = Advertising::instance.get()) ads->DestroyBannerAd();
}

// What every end of the mission does first: the countdown stops and the banner goes. A pending or
// shown result also mutes the music; a shown result (not a time-out) ends play. A shown result is
// the mission's: nothing later changes it.
void GameStateManager::finishMission(Ending ending) {
    // A request leaves the result open; it is recorded when the delayed call comes due. If a
    // failure is due in 2 seconds and a completion in 3, the failure is shown and the completion
    // finds a result and returns. A time-out is recorded as Failed too.
    if (ending != Ending::Requested) result_ = ending == Ending::Completed ? Result::Completed : Result::Failed;
    timeCheck = false;
    if (ending != Ending::TimedOut) sound_.setMusicVolume(0);
    if (ending == Ending::Failed || ending == Ending::Completed) isGameRunning = false;
    DestroyBannerAds();
}

void GameStateManager::TimeDown() {
    if (!timeCheck) return;
    const MissionCountdown::Step step = countdown_.step(Time::deltaTime());
    if (step.display) setText(timeText, *step.display);
    if (step.alarm && source) source->playOneShot(alarm);
    // Running out of time has its own sound here; LevelFailed plays none.
    if (step.timeUp) {
        if (source) source->playOneShot(loseEffect);
        TimeFailed();
    }
}

// The world keeps running behind the time-out's failure screen.
void GameStateManager::TimeFailed() {
    if (resultShown()) return;
    finishMission(Ending::TimedOut);
    Time::scale().setBase(1.0f);
    setActive(levelFailScreen, true);
    setActiveOf(timesUpText, true);
    setText(timesUpText, "Time Over.");
    // Written outright, so the clock reads zero whatever text the last step left.
    setText(timeText, "00:00");
}

// A request made once a result shows would only come due behind it (or, after a time-out, over
// it), so it is dropped here rather than left to the near-frozen clock.
void GameStateManager::LevelFailed(float time) {
    if (resultShown()) return;
    // LevelFailed(2) stops the clock, mutes the music and removes the banner now, then shows the
    // screen 2 seconds of game time later. The result stays open in between.
    finishMission(Ending::Requested);
    invoke(static_cast<void (GameStateManager::*)()>(&GameStateManager::LevelFailed), time);
}

void GameStateManager::LevelCompleted(float time) {
    if (resultShown()) return;
    finishMission(Ending::Requested);
    // The cast selects the overload without arguments, the one that shows the result.
    invoke(static_cast<void (GameStateManager::*)()>(&GameStateManager::LevelCompleted), time);
}

void GameStateManager::LevelFailed() {
    if (resultShown()) return;
    finishMission(Ending::Failed);
    const int mode = P::GetMap();
    if (isStoryMode(mode))
        AnalyticsScript::RecordLevelEvent(fmt::format("Mode_{}_level_Fail", mode), levelNumberOf(levelIndexOfMode(mode)), false);
    setActive(levelFailScreen, true);
    stopCrowd();
    // Almost frozen: at this speed a delay of 2 game seconds would take 20 million real ones, so
    // calls still pending in game time do not come due behind the screen.
    Time::scale().setBase(1e-7f);
    // The line is shared with the time-out's message, so it shows when a reason has been set and
    // is hidden otherwise.
    setActiveOf(timesUpText, !failReason_.empty());
    if (!failReason_.empty()) setText(timesUpText, failReason_);
}

void GameStateManager::LevelCompleted() {
    // The guard sits here and not in showSuccess, because SkipTheLevel has to reach showSuccess
    // with a failure already on screen.
    if (!resultShown()) showSuccess();
}

// Also reached over the failure screen by the skip-level reward.
void GameStateManager::showSuccess() {
    finishMission(Ending::Completed);
    // Doubling adds the level cash once more: survival and PVP have none, so the offer would pay
    // nothing. Hidden before the rating prompt can hold it back.
    if (levelCash <= 0) setActive(doubleRewardBtn, false);
    // While the rate flag is unset, every second success asks: a counter of 0 asks, 1 does not, 2
    // asks again. The counter moves on whether or not the prompt was shown.
    if (!P::isSetFlag(P::GetRateGame()) && rateScreenCounter % 2 == 0) setActive(gameRateScreen, true);
    ++rateScreenCounter;
    const int mode = P::GetMap();
    // Recorded ahead of advanceStory, so the event carries the level just played even if advancing
    // moves the profile's index.
    if (isStoryMode(mode))
        AnalyticsScript::RecordLevelEvent(fmt::format("Mode_{}_level_complete", mode), levelNumberOf(levelIndexOfMode(mode)),
                                          mode == kModeStoryOne);
    else if (mode == kModeSurvival || mode == kModePvp)
        AnalyticsScript::RecordModeEvent(mode == kModeSurvival ? "Survival_complete" : "PVP_complete", mode);
    // The mode test comes first, so survival and PVP never advance a story. A true result swaps
    // the next button for the level-complete text.
    if (isStoryMode(mode) && MissionPayout::advanceStory(mode)) {
        setActive(nextButton, false);
        setActive(levelCompleteText, true);
    }
    // The lines are built before payCompletion runs, so any balance they read from the profile is
    // the one before this payment.
    showResultLines(payout_.resultLines(mode));
    payout_.payCompletion();
    setActive(levelCompletedScreen, true);
    if (source) source->playOneShot(winEffect);
    stopCrowd();
    Time::scale().setBase(1e-7f);
}

void GameStateManager::showResultLines(const MissionPayout::Lines& lines) {
    // An empty kill total means there is nothing new to say, and the text already shown stays.
    if (!lines.totalKilled.empty()) setText(TotalKilledText, lines.totalKilled);
    setText(currentEarnedCash, lines.currentEarned);
    setText(totalEarnedCash, lines.totalEarned);
}

void GameStateManager::stopCrowd() {
    if (PeopleShouting* crowd = PeopleShouting::instance.get()) crowd->StopScreaming();
}

void GameStateManager::PrisonerKilled(int num) {
    // A kill counted after the end would change the reward and the counter behind result lines
    // already on screen.
    if (resultShown()) return;
    const MissionPayout::Kill kill = payout_.addKill(num, P::GetMap());
    setText(RewardsPopup, kill.popup);
    setText(PrisonerKilledText, std::to_string(PrisonerCounter));
    // In survival the running reward is also the score on display.
    if (P::GetMap() == kModeSurvival) setText(highScoreText, std::to_string(reward));
    // Beating the record is announced once: HighScoreReward sets the flag, so later kills above
    // the record show just their own popup.
    if (kill.beatHighScore && !highScoreRewarded) HighScoreReward();
    popUp(RewardsPopup);
}

void GameStateManager::HighScoreReward() {
    highScoreRewarded = true;
    popUp(highScoreReward);
}

// Shown for two seconds of game time; a later popup is switched off by the earlier one's timer.
void GameStateManager::popUp(const Ref<engine::Text>& popup) {
    if (!popup) return;
    popup->gameObject().setActive(true);
    startCoroutine(TurnOffObject(2, Ref<GameObject>(&popup->gameObject())));
}

void GameStateManager::HeadshotKilled() {
    if (resultShown()) return;
    // Picked up by ShowGameplay, which plays the popup animation and clears it.
    isHeadshot = true;
    payout_.addHeadshot();
}

void GameStateManager::DoubleRewardVideo() {
    // The doubling is handed over as a callback, so nothing is paid until the offer runs it.
    offers_.offer(
        *this, [this] { DoubleTheReward(); }, "Video Failed to load", doubleReward.get());
}

void GameStateManager::DoubleTheReward() {
    RewardOffers::close();
    // Hidden before the payment, so the button cannot be pressed for another doubling.
    setActive(doubleRewardBtn, false);
    showResultLines(payout_.payDoubling());
    offers_.tell("Doubled the reward", doubleReward.get());
}

void GameStateManager::SkipLevelWatchVideo() {
    // The banner goes before the offer is made, whether or not a video can then be shown.
    DestroyBannerAds();
    offers_.offer(
        *this, [this] { RewardSkipLevel(); }, "Rewarded video can not loaded", skipLevel.get());
}

void GameStateManager::RewardSkipLevel() {
    RewardOffers::close();
    SkipTheLevel();
}

void GameStateManager::SkipTheLevel() {
    if (result_ == Result::Completed) return; // paid once already
    RewardOffers::close();
    if (infoDialoge) {
        // The list is held in a member as well as passed on, so it lives past this call whatever
        // the dialog keeps.
        skippedScreens_ = std::make_shared<InfoDialoge::ObjectList>(
            InfoDialoge::ObjectList{gameObjectiveScreen, skipLevel, levelFailScreen, gamePauseScreen});
        infoDialoge->ShowInformation("Level Completed !", skippedScreens_);
    }
    // The success screen takes the failure screen's place at once: both titles never show together
    // behind the dialog, nor the failure's warning over the success lines.
    setActive(levelFailScreen, false);
    // The pending hide is replaced by an immediate one on the next line.
    cancelInvoke(&GameStateManager::HideKillingInfo);
    HideKillingInfo();
    // Turns a recorded failure into a completion and pays it out. From then on the check at the
    // top stops another call, so a level cannot be skipped for cash twice.
    showSuccess();
}

void GameStateManager::RewardedVideoFailed() { offers_.tell("No video found! Try again later."); }

LONGSHOT_COMPONENT(GameStateManager) {
    // Registers the scene references and the handlers under their names. LevelFailed and
    // LevelCompleted are cast to the overloads that take a delay, so a call by name makes a
    // request instead of showing the result at once.
    type.field("buttonAudioSource", &GameStateManager::buttonAudioSource)
        .field("bgMusicAudioSource", &GameStateManager::bgMusicAudioSource)
        .field("gameData", &GameStateManager::gameData)
        .field("DamageEffect", &GameStateManager::DamageEffect)
        .field("healthParrent", &GameStateManager::healthParrent)
        .field("healthBar", &GameStateManager::healthBar)
        .field("debugObj", &GameStateManager::debugObj)
        .field("debugText", &GameStateManager::debugText)
        .field("gameObjectiveScreen", &GameStateManager::gameObjectiveScreen)
        .field("skipButton", &GameStateManager::skipButton)
        .field("objectiveTextTyperwithOutCutScene", &GameStateManager::objectiveTextTyperwithOutCutScene)
        .field("hintText", &GameStateManager::hintText)
        .field("seconds", &GameStateManager::seconds)
        .field("minutes", &GameStateManager::minutes)
        .field("pauseButton", &GameStateManager::pauseButton)
        .field("timeBar", &GameStateManager::timeBar)
        .field("gameplayScreen", &GameStateManager::gameplayScreen)
        .field("outlineButton", &GameStateManager::outlineButton)
        .field("timeText", &GameStateManager::timeText)
        .field("hintTextGameplay", &GameStateManager::hintTextGameplay)
        .field("playButton", &GameStateManager::playButton)
        .field("killingInfoText", &GameStateManager::killingInfoText)
        .field("winEffect", &GameStateManager::winEffect)
        .field("loseEffect", &GameStateManager::loseEffect)
        .field("alarm", &GameStateManager::alarm)
        .field("bloodEffect", &GameStateManager::bloodEffect)
        .field("healthSlider", &GameStateManager::healthSlider)
        .field("needFailed", &GameStateManager::needFailed)
        .field("bulletPoller", &GameStateManager::bulletPoller)
        .field("muzzlePoller", &GameStateManager::muzzlePoller)
        .field("PrisonerInfoBG", &GameStateManager::PrisonerInfoBG)
        .field("highScoreBox", &GameStateManager::highScoreBox)
        .field("PrisonerKilledText", &GameStateManager::PrisonerKilledText)
        .field("highScoreText", &GameStateManager::highScoreText)
        .field("highScoreReward", &GameStateManager::highScoreReward)
        .field("RewardsPopup", &GameStateManager::RewardsPopup)
        .field("gamePauseScreen", &GameStateManager::gamePauseScreen)
        .field("sensitivity", &GameStateManager::sensitivity)
        .field("ambientSound", &GameStateManager::ambientSound)
        .field("ambientMusic", &GameStateManager::ambientMusic)
        .field("TotalKilledText", &GameStateManager::TotalKilledText)
        .field("currentEarnedCash", &GameStateManager::currentEarnedCash)
        .field("totalEarnedCash", &GameStateManager::totalEarnedCash)
        .field("levelCompletedScreen", &GameStateManager::levelCompletedScreen)
        .field("gameRateScreen", &GameStateManager::gameRateScreen)
        .field("nextButton", &GameStateManager::nextButton)
        .field("levelCompleteText", &GameStateManager::levelCompleteText)
        .field("doubleRewardBtn", &GameStateManager::doubleRewardBtn)
        .field("levelFailScreen", &GameStateManager::levelFailScreen)
        .field("timesUpText", &GameStateManager::timesUpText)
        .field("skipLevel", &GameStateManager::skipLevel)
        .field("doubleReward", &GameStateManager::doubleReward)
        .field("infoDialoge", &GameStateManager::infoDialoge)
        .field("canvasSceneName", &GameStateManager::canvasSceneName)
        .field("gameplaySceneOneName", &GameStateManager::gameplaySceneOneName)
        .field("gameplaySceneTwoName", &GameStateManager::gameplaySceneTwoName)
        .field("gameplaySceneThreeName", &GameStateManager::gameplaySceneThreeName)
        .field("Survival", &GameStateManager::Survival)
        .field("PVP_mode", &GameStateManager::PVP_mode)
        .field("loading", &GameStateManager::loading)
        .field("loadingRadial", &GameStateManager::loadingRadial)
        .field("loadingText", &GameStateManager::loadingText)
        .field("viewAdMenu", &GameStateManager::viewAdMenu)
        .field("countdownText", &GameStateManager::countdownText)
        .field("countdownDuration", &GameStateManager::countdownDuration)
        .op("CutSceneCompleted", &GameStateManager::CutSceneCompleted)
        .op("SkipCutScene", &GameStateManager::SkipCutScene)
        .op("OkButton", &GameStateManager::OkButton)
        .op("PlayGame", &GameStateManager::PlayGame)
        .op("PauseGame", &GameStateManager::PauseGame)
        .op("ResumeGame", &GameStateManager::ResumeGame)
        .op("OnClick_ToggleOutline", &GameStateManager::OnClick_ToggleOutline)
        .op("Set_AmbientSound", &GameStateManager::Set_AmbientSound)
        .op("Set_AmbientMusic", &GameStateManager::Set_AmbientMusic)
        .op("RetryButton", &GameStateManager::RetryButton)
        .op("NextButton", &GameStateManager::NextButton)
        .op("LevelsButton", &GameStateManager::LevelsButton)
        .op("MainMenuButton", &GameStateManager::MainMenuButton)
        .op("LeaveObjective", &GameStateManager::LeaveObjective)
        .op("SetTrue", &GameStateManager::SetTrue)
        .op("SetFalse", &GameStateManager::SetFalse)
        .op("ToggleObject", &GameStateManager::ToggleObject)
        .op("Debuging", &GameStateManager::Debuging)
        .op("HeadshotKilled", &GameStateManager::HeadshotKilled)
        .op("DoubleRewardVideo", &GameStateManager::DoubleRewardVideo)
        .op("SkipLevelWatchVideo", &GameStateManager::SkipLevelWatchVideo)
        .op("SkipTheLevel", &GameStateManager::SkipTheLevel)
        .op("RewardedVideoFailed", &GameStateManager::RewardedVideoFailed)
        .op("LevelFailed", static_cast<void (GameStateManager::*)(float)>(&GameStateManager::LevelFailed))
        .op("LevelCompleted", static_cast<void (GameStateManager::*)(float)>(&GameStateManager::LevelCompleted));
}

} // namespace game
