#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/runtime/Providers.h"
#include "engine/runtime/RunStatics.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/mission/EnemyOutlines.h"
#include "game/mission/GameData.h"
#include "game/mission/MissionCountdown.h"
#include "game/mission/MissionExits.h"
#include "game/mission/MissionPayout.h"
#include "game/mission/MissionSound.h"
#include "game/mission/RewardOffers.h"
#include "kits/bullet/SlowMotionGate.h"
#include "kits/mission/MissionRequests.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class LevelManager;
class ObjectPooler;
class SenstivitySettings;
class InfoDialoge;

// The controller of one mission in a gameplay scene, from the objective screen to the result
// screen: objective texts, cut scene or play button, play, pause, the outline button, the end of
// the mission, and the buttons that leave it. The countdown, the payouts and story progress, the
// scene exits, the reward offers and the sound switches are helpers it owns, working on its fields.
class GameStateManager : public engine::Component, public kits::MissionRequests {
public:
    engine::Event<> onGamePlay;
    static inline engine::Instance<GameStateManager> instance;
    engine::Ref<engine::AudioSource> buttonAudioSource;
    engine::Ref<engine::AudioSource> bgMusicAudioSource;
    engine::AssetRef<GameData> gameData;
    engine::Ref<engine::GameObject> DamageEffect;
    engine::Ref<engine::GameObject> healthParrent;
    engine::Ref<engine::Image> healthBar;
    engine::Ref<engine::GameObject> debugObj;
    engine::Ref<engine::Text> debugText;
    engine::Ref<engine::GameObject> gameObjectiveScreen;
    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<engine::Text> objectiveTextTyperwithOutCutScene;
    engine::Ref<engine::Text> hintText;
    engine::Ref<LevelManager> currentActiveLevel;
    float seconds = 59;
    float minutes = 0;
    bool outlineCheck = false;
    bool useTimeLimit = false;
    bool isHeadshot = false;
    bool alarmCheck = false;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> timeBar;
    engine::Ref<engine::GameObject> gameplayScreen;
    engine::Ref<engine::GameObject> outlineButton;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> hintTextGameplay;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::Text> killingInfoText;
    engine::Ref<engine::GameObject> currentPlayer;
    engine::Ref<engine::GameObject> playerCam;
    std::vector<engine::Ref<engine::GameObject>> currentPlayerObjects;
    std::vector<engine::Ref<engine::GameObject>> currentPlayerCameras;
    engine::Ref<engine::AudioSource> source;
    engine::AssetRef<engine::AudioClip> winEffect;
    engine::AssetRef<engine::AudioClip> loseEffect;
    engine::AssetRef<engine::AudioClip> alarm;
    engine::Ref<engine::GameObject> bloodEffect;
    engine::Ref<engine::Slider> healthSlider;
    bool needFailed = true;
    bool getHitOn = false;
    engine::Ref<ObjectPooler> bulletPoller;
    engine::Ref<ObjectPooler> muzzlePoller;
    engine::Ref<engine::GameObject> PrisonerInfoBG;
    engine::Ref<engine::GameObject> highScoreBox;
    engine::Ref<engine::Text> PrisonerKilledText;
    engine::Ref<engine::Text> highScoreText;
    engine::Ref<engine::Text> highScoreReward;
    int PrisonerCounter = 0;
    engine::Ref<engine::Text> RewardsPopup;
    int reward = 0;
    engine::Ref<engine::GameObject> gamePauseScreen;
    bool timeCheck = false;
    engine::Ref<SenstivitySettings> sensitivity;
    engine::Ref<engine::Toggle> ambientSound;
    engine::Ref<engine::Toggle> ambientMusic;
    engine::Ref<engine::Text> TotalKilledText;
    engine::Ref<engine::Text> currentEarnedCash;
    engine::Ref<engine::Text> totalEarnedCash;
    engine::Ref<engine::GameObject> levelCompletedScreen;
    engine::Ref<engine::GameObject> gameRateScreen;
    int levelCash = 0;
    static inline engine::RunStatic<int> rateScreenCounter{1};
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> levelCompleteText;
    engine::Ref<engine::GameObject> doubleRewardBtn;
    engine::Ref<engine::GameObject> levelFailScreen;
    engine::Ref<engine::Text> timesUpText;
    engine::Ref<engine::GameObject> skipLevel;
    engine::Ref<engine::GameObject> doubleReward;
    engine::Ref<InfoDialoge> infoDialoge;
    std::string canvasSceneName = "Menus";
    std::string gameplaySceneOneName = "StoryOne_Levels";
    std::string gameplaySceneTwoName = "StoryTwo_Levels";
    std::string gameplaySceneThreeName = "StoryThree_Levels";
    std::string Survival = "Survival";
    std::string PVP_mode = "PVP";
    std::shared_ptr<engine::AsyncOperation> ao;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::Image> loadingRadial;
    engine::Ref<engine::Text> loadingText;
    bool highScoreRewarded = false;
    static inline engine::RunStatic<bool> isGameRunning{false};
    engine::Ref<engine::GameObject> viewAdMenu;
    engine::Ref<engine::Text> countdownText;
    int countdownDuration = 3;

    GameStateManager();

    // Lifecycle.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // From the level content.
    void SetCurrentLevelObjective(int getLevelCash, bool getUseTime, float getSeconds, float getMinutes, bool mustWatchCutscene,
                                  float getSkipTime, float getPlayTime, bool useMap, LevelManager* currentLevel,
                                  engine::GameObject* playerObj);
    void SetCurrentLevelObjective(int getLevelCash, bool getUseTime, float getSeconds, float getMinutes, bool usePlayButton,
                                  bool useMap, LevelManager* currentLevel, engine::GameObject* playerPos);

    // Interface buttons and the cut scene.
    void CutSceneCompleted();
    void SkipCutScene();
    void OkButton();
    void PlayGame();
    void PauseGame();
    void ResumeGame();
    void OnClick_ToggleOutline();
    void Set_AmbientSound();
    void Set_AmbientMusic();
    void RetryButton();
    void NextButton();
    void LevelsButton();
    void MainMenuButton();
    // The back key on the objective screen: a story's level list, or for survival and PVP (whose
    // level list would start them again) the campaign choice.
    void LeaveObjective();
    // The line the failure screen shows under its title when the mission fails for a reason of
    // the player's own (the time-out has "Time Over."); empty shows none.
    void SetFailReason(std::string reason) { failReason_ = std::move(reason); }
    static constexpr const char* kTakenDown = "You were taken down.";
    // The level's mission content is missing (an index past the shipped levels): the message
    // dialog says so, and closing it goes back to the level selection.
    void showLevelUnavailable();
    void SetTrue(engine::GameObject* target);
    void SetFalse(engine::GameObject* target);
    void ToggleObject(engine::GameObject* target);
    void Debuging(std::string debugtext);

    // Called by other controllers.
    void HideGameplay();
    void ShowGameplay();
    void HidePlayerObjects();
    void HidePlayerObjects(float delay);
    void ShowPlayerObjects();
    void HidePlayerCameras();
    void HidePlayerCameras(float t);
    void ShowPlayerCameras();
    void BackgroundMusicVolume(float volume);
    void SetKillingInfo();
    void HideKillingInfo();

    // The end of a mission, its payments and offers.
    void TimeDown();
    void TimeFailed();
    void LevelFailed(float time) override;
    void LevelFailed() override;
    void LevelCompleted(float time) override;
    void LevelCompleted();
    void PrisonerKilled(int num);
    void HeadshotKilled();
    void HighScoreReward();
    void DoubleRewardVideo();
    void DoubleTheReward();
    void SkipLevelWatchVideo();
    void RewardSkipLevel();
    void SkipTheLevel();
    void RewardedVideoFailed();
    int GetTotalCash() const { return levelCash; }
    // The first result shown decides the mission: from then on later requests, kill rewards and
    // the rifle's fire change nothing (the result screens' own buttons still work).
    bool resultShown() const { return result_ != Result::None; }
    static bool missionDecided() { return instance && instance->resultShown(); }

    // Advertising wrappers; each does nothing without an advertising controller.
    void DisplayAds();
    void DisplayBannerAds();
    void DestroyBannerAds();

private:
    void GetPlayerGameobjects();
    void SpawnPlayer();
    engine::Routine TurnOffObject(float time, engine::Ref<engine::GameObject> gameObject);
    engine::Routine HandleOutline();
    void BlinkOutline();
    void InitializeSettings();
    void TurnSound();
    void TurnMusic();
    void setObjectiveTexts(bool storyModesOnly);
    void storeLevelSettings(int cash, bool useTime, float secs, float mins, LevelManager* level, engine::GameObject* player);
    void leaveMission(bool loadingFirst, void (MissionExits::*exit)() const);
    enum class Ending { Requested, TimedOut, Failed, Completed };
    void finishMission(Ending ending);
    void showSuccess();
    void showResultLines(const MissionPayout::Lines& lines);
    void stopCrowd();
    void popUp(const engine::Ref<engine::Text>& popup);

    // The bullet camera slows the world only while play runs (not behind the pause or result screens).
    struct PlayGate final : kits::SlowMotionGate {
        bool playRunning() const override { return isGameRunning; }
    } playGate_;

    enum class Result { None, Failed, Completed };
    std::string failReason_;
    Result result_ = Result::None;

    MissionCountdown countdown_;
    MissionPayout payout_;
    MissionExits exits_;
    RewardOffers offers_;
    engine::RoutineHandle pauseAdCountdown_; // the countdown the pause screen started
    MissionSound sound_;
    EnemyOutlines outlines_;

    // The screens the skip-level dialog closes; the dialog keeps this list itself and empties it.
    std::shared_ptr<std::vector<engine::Ref<engine::GameObject>>> skippedScreens_;
};

} // namespace game
