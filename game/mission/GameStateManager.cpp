#include "game/mission/GameStateManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/frontend/InfoDialoge.h"
#include "game/frontend/LevelSelect.h"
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

#include <algorithm>
#include <cmath>

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Time;
using P = PlayerPrefsManager;

engine::Ref<GameStateManager> GameStateManager::instance;

namespace {

void setActive(const Ref<GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
template <class T> void setActiveOf(const Ref<T>& c, bool on) {
    if (c) c->gameObject().setActive(on);
}
template <class T> void setText(const Ref<T>& label, std::string text) {
    if (label) label->text = std::move(text);
}
// Minutes as the float's shortest decimal text (4 gives "4"), seconds as a whole number; each
// part gets a leading "0" below 10.
// The last step of a minute can take the seconds just below 0, which shows as 0.
std::string countdownLabel(float minutes, float seconds) {
    std::string m = fmt::format("{}", minutes);
    if (minutes < 10) m = "0" + m;
    seconds = std::max(seconds, 0.0f);
    std::string s = std::to_string(static_cast<long long>(std::floor(seconds)));
    if (seconds < 10) s = "0" + s;
    return m + ":" + s;
}

} // namespace

// --- Lifecycle -------------------------------------------------------------------------------

void GameStateManager::Awake() {
    instance = this;
    kits::MissionRequests::setCurrent(this); // path movers' mission hooks
}

void GameStateManager::OnDestroy() { kits::MissionRequests::clearCurrent(this); }

void GameStateManager::OnEnable() { InitializeSettings(); }

void GameStateManager::Start() {
    Time::setTargetFrameRate(30);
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
        setActive(PrisonerInfoBG, mode == kModePvp);
    }
}

void GameStateManager::Update() {
    if (useTimeLimit) TimeDown();
}

void GameStateManager::InitializeSettings() {
    if (ambientSound) ambientSound->setIsOnWithoutNotify(P::GetAmbientSound() == 3);
    if (ambientMusic) ambientMusic->setIsOnWithoutNotify(P::GetAmbientMusic() == 3);
    if (sensitivity) sensitivity->Init();
    TurnSound();
    TurnMusic();
}

void GameStateManager::TurnSound() {
    if (buttonAudioSource) buttonAudioSource->gameObject().setActive(ambientSound && ambientSound->isOn());
}

void GameStateManager::TurnMusic() {
    if (bgMusicAudioSource) bgMusicAudioSource->gameObject().setActive(ambientMusic && ambientMusic->isOn());
}

void GameStateManager::playClick() {
    if (buttonAudioSource) buttonAudioSource->play();
}

void GameStateManager::Set_AmbientSound() {
    P::SetAmbientSound(ambientSound && ambientSound->isOn() ? 3 : 0);
    TurnSound();
    playClick();
}

void GameStateManager::Set_AmbientMusic() {
    P::SetAmbientMusic(ambientMusic && ambientMusic->isOn() ? 3 : 0);
    TurnMusic();
    playClick();
}

// --- The objective screen --------------------------------------------------------------------

void GameStateManager::setObjectiveTexts(bool storyModesOnly) {
    const int mode = P::GetMap();
    if (!gameData || (storyModesOnly && !isStoryMode(mode))) return;
    const auto* objectives = gameData->objectives(mode);
    const auto* hints = gameData->hints(mode);
    if (!objectives || !hints) return;
    const int index = levelIndexOfMode(mode);
    setText(objectiveTextTyperwithOutCutScene, GameData::entry(*objectives, index));
    setText(hintText, GameData::entry(*hints, index));
}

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
    if (!mustWatchCutscene) {
        invoke(&GameStateManager::CutSceneCompleted, getSkipTime);
        invoke(&GameStateManager::PlayGame, getPlayTime);
    }
}

void GameStateManager::SetCurrentLevelObjective(int getLevelCash, bool getUseTime, float getSeconds, float getMinutes,
                                                bool usePlayButton, bool /*useMap*/, LevelManager* currentLevel,
                                                GameObject* playerPos) {
    Time::setTimeScale(1.0f);
    storeLevelSettings(getLevelCash, getUseTime, getSeconds, getMinutes, currentLevel, playerPos);
    GetPlayerGameobjects();
    setActive(gameObjectiveScreen, true);
    setActive(skipButton, false);
    if (usePlayButton) setActive(playButton, true);
    setObjectiveTexts(false);
}

void GameStateManager::GetPlayerGameobjects() {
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

void GameStateManager::CutSceneCompleted() { setActive(playButton, true); }

void GameStateManager::SkipCutScene() {
    setActive(skipButton, false);
    setObjectiveTexts(true);
    Time::setTimeScale(1.0f);
}

// --- Play, pause, outline --------------------------------------------------------------------

void GameStateManager::OkButton() {
    if (onGamePlay.hasListeners()) onGamePlay.invoke();
    Time::setTimeScale(1.0f);
    timeCheck = true;
    isGameRunning = true;
    setActive(timeBar, useTimeLimit);
    setActive(pauseButton, true);
    setActive(gameObjectiveScreen, false);
    setActiveOf(hintTextGameplay, true);
    const int mode = P::GetMap();
    if (gameData)
        if (const auto* hints = gameData->hints(mode)) setText(hintTextGameplay, GameData::entry(*hints, levelIndexOfMode(mode)));
    setActive(gameplayScreen, true);
    if (currentActiveLevel) currentActiveLevel->CutSceneCompleted();
    DisplayBannerAds();
    SpawnPlayer();
    if (Advertising* ads = Advertising::current()) ads->LoadBannerAd();
}

void GameStateManager::PlayGame() { OkButton(); }

void GameStateManager::SpawnPlayer() {
    if (currentActiveLevel && currentActiveLevel->isFightWithPlayer) getHitOn = true;
    setActive(currentPlayer, true);
}

void GameStateManager::PauseGame() {
    isGameRunning = false;
    if (Advertising* ads = Advertising::current()) ads->DestroyBannerAd();
    startCoroutine(ShowInterstitialWithCountdown(viewAdMenu, countdownText, countdownDuration));
    setActive(gamePauseScreen, true);
    Time::setTimeScale(0.0f);
}

void GameStateManager::ResumeGame() {
    Time::setTimeScale(1.0f);
    timeCheck = true;
    setActive(gamePauseScreen, false);
    isGameRunning = true;
    if (Advertising* ads = Advertising::current()) ads->LoadBannerAd();
}

void GameStateManager::OnClick_ToggleOutline() {
    outlineCheck = true;
    setActive(outlineButton, false);
    engine::log::debug("Toggle Outline");
    startCoroutine(HandleOutline());
}

void GameStateManager::BlinkOutline() {
    outlineCheck = !outlineCheck;
    engine::log::debug("Toggle Outline");
}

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

engine::Routine GameStateManager::TurnOffObject(float time, Ref<GameObject> target) {
    co_await engine::waitForSeconds(time);
    setActive(target, false);
}

// --- Leaving the mission ---------------------------------------------------------------------

void GameStateManager::leaveMission(bool loadingFirst) {
    if (loadingFirst) setActive(loading, true);
    DestroyBannerAds();
    if (!loadingFirst) setActive(loading, true);
    Time::setTimeScale(1.0f);
    P::SetNext(3);
}

void GameStateManager::RetryButton() {
    leaveMission(true);
    const int mode = P::GetMap();
    engine::log::info("retry mode {}", mode);
    auto& scenes = engine::Engine::current().scenes();
    switch (mode) {
    case kModeStoryOne:
        scenes.loadScene(gameplaySceneOneName);
        break;
    case kModeStoryTwo:
        scenes.loadScene(gameplaySceneTwoName);
        break;
    case kModeStoryThree:
        scenes.loadScene(gameplaySceneThreeName);
        break;
    case kModeSurvival:
        scenes.loadScene(Survival);
        break;
    case kModePvp:
        scenes.loadScene(PVP_mode);
        break;
    default:
        engine::log::warn("retry: no gameplay scene for mode {}", mode);
        break;
    }
    DisplayAds();
}

void GameStateManager::NextButton() {
    leaveMission(false);
    const int mode = P::GetMap();
    if (isStoryMode(mode)) setLevelIndexOfMode(mode, levelIndexOfMode(mode) + 1);
    LevelSelect::showLevelSelection = true;
    auto& scenes = engine::Engine::current().scenes();
    scenes.loadScene(scenes.activeScene().buildIndex);
    DisplayAds();
}

void GameStateManager::LevelsButton() {
    leaveMission(false);
    LevelSelect::showLevelSelection = true;
    engine::Engine::current().scenes().loadScene(canvasSceneName);
    DisplayAds();
}

void GameStateManager::MainMenuButton() {
    leaveMission(false);
    LevelSelect::showLevelSelection = false;
    engine::Engine::current().scenes().loadScene(canvasSceneName);
    DisplayAds();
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

// --- Display and player objects --------------------------------------------------------------

void GameStateManager::HideGameplay() { setActive(gameplayScreen, false); }

void GameStateManager::ShowGameplay() {
    setActive(gameplayScreen, true);
    if (isHeadshot && RewardsPopup) {
        playAnimatorState(RewardsPopup->gameObject(), "RewardsPopupAnim");
        isHeadshot = false;
    }
}

void GameStateManager::HidePlayerObjects() {
    for (auto& o : currentPlayerObjects) setActive(o, false);
}

void GameStateManager::HidePlayerObjects(float delay) {
    invoke(static_cast<void (GameStateManager::*)()>(&GameStateManager::HidePlayerObjects), delay);
}

void GameStateManager::ShowPlayerObjects() {
    for (auto& o : currentPlayerObjects) setActive(o, true);
}

void GameStateManager::HidePlayerCameras() {
    for (auto& c : currentPlayerCameras) setActive(c, false);
}

void GameStateManager::HidePlayerCameras(float t) {
    invoke(static_cast<void (GameStateManager::*)()>(&GameStateManager::HidePlayerCameras), t);
}

void GameStateManager::ShowPlayerCameras() {
    for (auto& c : currentPlayerCameras) setActive(c, true);
}

void GameStateManager::setMusicVolume(float volume) {
    if (bgMusicAudioSource) bgMusicAudioSource->setVolume(volume);
}

void GameStateManager::BackgroundMusicVolume(float volume) { setMusicVolume(volume); }

void GameStateManager::SetKillingInfo() {
    cancelInvoke(&GameStateManager::HideKillingInfo);
    setActiveOf(killingInfoText, true);
    setText(killingInfoText, "You are not allowed to kill Civilians.");
}

void GameStateManager::HideKillingInfo() { setActiveOf(killingInfoText, false); }

// --- Advertising wrappers --------------------------------------------------------------------

void GameStateManager::DisplayAds() {
    if (!Advertising::current()) return;
    startCoroutine(ShowInterstitialWithCountdown(viewAdMenu, countdownText, countdownDuration));
}

void GameStateManager::DisplayBannerAds() {
    if (Advertising* ads = Advertising::current()) ads->LoadBannerAd();
}

void GameStateManager::DestroyBannerAds() {
    if (Advertising* ads = Advertising::current()) ads->DestroyBannerAd();
}

// --- Countdown -------------------------------------------------------------------------------

void GameStateManager::TimeDown() {
    if (!timeCheck) return;
    if (seconds > 0) {
        seconds -= Time::deltaTime();
        setText(timeText, countdownLabel(minutes, seconds));
    } else {
        // Each displayed minute lasts 59 seconds, as designed.
        seconds = 59;
        if (minutes >= 1) {
            minutes -= 1;
        } else {
            seconds = 0;
            minutes = 0;
        }
    }
    if (minutes <= 0 && seconds <= 10 && !alarmCheck) {
        alarmCheck = true;
        if (source) source->playOneShot(alarm);
    }
    if (minutes <= 0 && seconds <= 0) {
        if (source) source->playOneShot(loseEffect);
        TimeFailed();
    }
}

void GameStateManager::TimeFailed() {
    if (resultShown()) return;
    result_ = Result::Failed;
    Time::setTimeScale(1.0f);
    timeCheck = false;
    if (Advertising* ads = Advertising::current()) ads->DestroyBannerAd();
    setActive(levelFailScreen, true);
    setActiveOf(timesUpText, true);
    setText(timesUpText, "Time Over.");
    setText(timeText, "00:00");
}

// --- Results ---------------------------------------------------------------------------------

// A request made once a result shows would only come due behind it (or, after a time-out, over
// it), so it is dropped here rather than left to the near-frozen clock.
void GameStateManager::LevelFailed(float time) {
    if (resultShown()) return;
    timeCheck = false;
    setMusicVolume(0);
    DestroyBannerAds();
    invoke(static_cast<void (GameStateManager::*)()>(&GameStateManager::LevelFailed), time);
}

void GameStateManager::LevelCompleted(float time) {
    if (resultShown()) return;
    timeCheck = false;
    setMusicVolume(0);
    DestroyBannerAds();
    invoke(static_cast<void (GameStateManager::*)()>(&GameStateManager::LevelCompleted), time);
}

void GameStateManager::LevelFailed() {
    if (resultShown()) return;
    result_ = Result::Failed;
    timeCheck = false;
    setMusicVolume(0);
    isGameRunning = false;
    if (Advertising* ads = Advertising::current()) ads->DestroyBannerAd();
    const int mode = P::GetMap();
    if (isStoryMode(mode))
        AnalyticsScript::RecordLevelEvent(fmt::format("Mode_{}_level_Fail", mode), levelIndexOfMode(mode) + 1, false);
    setActive(levelFailScreen, true);
    if (PeopleShouting::instance) PeopleShouting::instance->StopScreaming();
    Time::setTimeScale(1e-7f);
    setActiveOf(timesUpText, false);
}

void GameStateManager::completeStoryProgress(int mode) {
    const int i = levelIndexOfMode(mode);
    const int n = openLevelsOfMode(mode);
    // The next level opens only when the newest open level is completed.
    if (i + 1 == n) setOpenLevelsOfMode(mode, n + 1);
    if (mode == kModeStoryOne) engine::log::info("completed story one level index {}", i);
    const bool finished = mode == kModeStoryThree ? i > 3 : i > 23;
    if (finished) {
        setOpenLevelsOfMode(mode, mode == kModeStoryThree ? 5 : 25);
        setActive(nextButton, false);
        setActive(levelCompleteText, true);
    }
}

void GameStateManager::showResultTexts(int mode) {
    if (mode == kModePvp) {
        setText(TotalKilledText, "Total Killed : " + std::to_string(PrisonerCounter));
        setText(currentEarnedCash, "Cash earned : " + std::to_string(reward));
        setText(totalEarnedCash, "Total Earned : " + std::to_string(reward));
    } else if (mode == kModeSurvival) {
        setText(TotalKilledText, "HighScore: " + std::to_string(P::GetHighScore_Survival()));
        setText(currentEarnedCash, "Cash earned : " + std::to_string(reward));
        setText(totalEarnedCash, "Total Killed : " + std::to_string(PrisonerCounter));
    } else {
        setText(TotalKilledText, "Headshot Killed : " + std::to_string(reward));
        setText(currentEarnedCash, "Cash Earned : " + std::to_string(levelCash));
        setText(totalEarnedCash, "Total Earned : " + std::to_string(levelCash + reward));
        engine::log::info("level cash {}, total {}", levelCash, levelCash + reward);
    }
    P::SetCash(reward);
}

void GameStateManager::LevelCompleted() {
    if (!resultShown()) showSuccess();
}

// Also reached over the failure screen by the skip-level reward.
void GameStateManager::showSuccess() {
    result_ = Result::Completed;
    timeCheck = false;
    setMusicVolume(0);
    isGameRunning = false;
    if (Advertising* ads = Advertising::current()) ads->DestroyBannerAd();
    if (P::GetRateGame() != 3 && rateScreenCounter % 2 == 0) setActive(gameRateScreen, true);
    ++rateScreenCounter;
    const int mode = P::GetMap();
    if (isStoryMode(mode))
        AnalyticsScript::RecordLevelEvent(fmt::format("Mode_{}_level_complete", mode), levelIndexOfMode(mode) + 1,
                                          mode == kModeStoryOne);
    else if (mode == kModeSurvival || mode == kModePvp)
        AnalyticsScript::RecordModeEvent(mode == kModeSurvival ? "Survival_complete" : "PVP_complete", mode);
    if (isStoryMode(mode)) completeStoryProgress(mode);
    showResultTexts(mode);
    P::SetCash(levelCash);
    setActive(levelCompletedScreen, true);
    if (source) source->playOneShot(winEffect);
    if (PeopleShouting::instance) PeopleShouting::instance->StopScreaming();
    Time::setTimeScale(1e-7f);
}

void GameStateManager::PrisonerKilled(int num) {
    if (resultShown()) return;
    if (num == 4) {
        reward += 50;
        setText(RewardsPopup, "+50");
    } else {
        setText(RewardsPopup, "+25");
        reward += 25;
    }
    ++PrisonerCounter;
    setText(PrisonerKilledText, std::to_string(PrisonerCounter));
    if (P::GetMap() == kModeSurvival) {
        setText(highScoreText, std::to_string(reward));
        if (reward > P::GetHighScore_Survival()) {
            P::SetHighScore_Survival(reward);
            if (!highScoreRewarded) HighScoreReward();
        }
    }
    if (RewardsPopup) {
        RewardsPopup->gameObject().setActive(true);
        startCoroutine(TurnOffObject(2, Ref<GameObject>(&RewardsPopup->gameObject())));
    }
}

void GameStateManager::HighScoreReward() {
    highScoreRewarded = true;
    if (highScoreReward) {
        highScoreReward->gameObject().setActive(true);
        startCoroutine(TurnOffObject(2, Ref<GameObject>(&highScoreReward->gameObject())));
    }
}

void GameStateManager::HeadshotKilled() {
    if (resultShown()) return;
    isHeadshot = true;
    reward += 25;
    engine::log::info("head-shot reward, mission reward now {}", reward);
}

// --- Rewarded-video offers -------------------------------------------------------------------

// Offers a rewarded video whose reward runs `onReward`; without a video, `failure` shows in the
// message dialog with `panel` as the panel it hides on closing.
bool GameStateManager::offerRewardedVideo(void (GameStateManager::*onReward)(), const char* failure, GameObject* panel) {
    Advertising* ads = Advertising::current();
    if (!ads || !ads->canShowRewardedVideo()) {
        if (infoDialoge) infoDialoge->ShowInformation(failure, panel);
        return false;
    }
    ads->OnUserEarnedRewardEvent().removeAllListeners();
    Ref<GameStateManager> self(this);
    ads->OnUserEarnedRewardEvent().addListener([self, onReward] {
        if (self) (self.get()->*onReward)();
    });
    ads->ShowRewardedAd();
    return true;
}

void GameStateManager::DoubleRewardVideo() {
    offerRewardedVideo(&GameStateManager::DoubleTheReward, "Video Failed to load", doubleReward.get());
}

void GameStateManager::DoubleTheReward() {
    if (Advertising* ads = Advertising::current()) ads->OnUserEarnedRewardEvent().removeAllListeners();
    setActive(doubleRewardBtn, false);
    P::SetCash(levelCash);
    setText(currentEarnedCash, "Cash Earned " + std::to_string(2 * levelCash));
    setText(totalEarnedCash, "Total Earned Cash " + std::to_string(reward + 2 * levelCash));
    if (infoDialoge) infoDialoge->ShowInformation("Doubled the reward", doubleReward.get());
}

void GameStateManager::SkipLevelWatchVideo() {
    DestroyBannerAds();
    offerRewardedVideo(&GameStateManager::RewardSkipLevel, "Rewarded video can not loaded", skipLevel.get());
}

void GameStateManager::RewardSkipLevel() {
    if (Advertising* ads = Advertising::current()) ads->OnUserEarnedRewardEvent().removeAllListeners();
    SkipTheLevel();
}

void GameStateManager::SkipTheLevel() {
    if (result_ == Result::Completed) return; // paid once already
    // Without an advertising controller there are no listeners to remove.
    if (Advertising* ads = Advertising::current()) ads->OnUserEarnedRewardEvent().removeAllListeners();
    if (infoDialoge) {
        skippedScreens_ = std::make_shared<InfoDialoge::ObjectList>(
            InfoDialoge::ObjectList{gameObjectiveScreen, skipLevel, levelFailScreen, gamePauseScreen});
        infoDialoge->ShowInformation("Level Completed !", skippedScreens_);
    }
    showSuccess();
}

void GameStateManager::RewardedVideoFailed() {
    if (infoDialoge) infoDialoge->ShowInformation("No video found! Try again later.");
}

LONGSHOT_COMPONENT(GameStateManager) {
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
