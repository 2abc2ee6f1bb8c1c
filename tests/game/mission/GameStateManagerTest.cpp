/*
 * Runs the mission flow through the game state manager: the start by play button or cut scene, the
 * countdown, kill rewards, success, failure, story progress and the buttons that leave the scene.
 * startScenes brings up a mission, optionally after a callback has adjusted the level; the tests
 * then call the manager directly and read screens, texts, time scale and stored preferences. Loops
 * replace engine_ for each case so that nothing carries over, and therefore set preferences after
 * that and before startScenes. A second fixture adds a fake advertising service for the rewarded
 * videos.
 */
#include "engine/reflect/Registry.h"
#include "game/frontend/LevelSelect.h"
#include "tests/game/mission/MissionFixture.h"

#include <limits>

using namespace engine;
using game::PlayerPrefsManager;

namespace {

class GameStateManagerTest : public testsupport::MissionTest {};

TEST_F(GameStateManagerTest, PlayButtonPathFreezesTheWorldUntilPlay) {
    startScenes();
    EXPECT_TRUE(active(gsm->gameObjectiveScreen));
    EXPECT_TRUE(active(gsm->playButton));
    EXPECT_FALSE(active(gsm->skipButton));
    // The scale of 0 holds the world while the objective is read. OkButton sets it back to 1, and
    // the player object is active only after that.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(gsm->objectiveTextTyperwithOutCutScene->text, "one objective 0");
    EXPECT_EQ(gsm->hintText->text, "one hint 0");
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(PlayerPrefsManager::GetUseAction(), 3);

    gsm->OkButton();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(GSM::isGameRunning);
    EXPECT_TRUE(active(gsm->gameplayScreen));
    EXPECT_FALSE(active(gsm->gameObjectiveScreen));
    EXPECT_EQ(gsm->hintTextGameplay->text, "one hint 0");
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(gsm->playerCam->name(), "MainCamera");
}

TEST_F(GameStateManagerTest, CutSceneShowsPlayAfterSkipTimeAndStartsByItself) {
    // A cut scene needs a running clock, so the scale is 1 from the start. The play button is
    // missing at 3.9 s and present at 4.1 s, and by 6.1 s the mission has begun without a press.
    startScenes(1, [](game::LevelManager& l) { l.haveCutScene = true; });
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(active(gsm->playButton)) << "at start";
    runGame(3.9);
    EXPECT_FALSE(active(gsm->playButton));
    runGame(0.2);
    EXPECT_TRUE(active(gsm->playButton));
    EXPECT_FALSE(GSM::isGameRunning);
    runGame(2.0);
    EXPECT_TRUE(active(gsm->gameplayScreen));
    EXPECT_TRUE(player->activeSelf());
}

TEST_F(GameStateManagerTest, MustWatchCutSceneNeverStartsByItself) {
    startScenes(1, [](game::LevelManager& l) {
        l.haveCutScene = true;
        l.mustWatchCutScene = true;
    });
    // Thirty seconds is far beyond the 6.1 s by which an ordinary cut scene has started the
    // mission, so no timer can be what brings up the button; only CutSceneCompleted does.
    runGame(30);
    EXPECT_FALSE(active(gsm->playButton));
    EXPECT_FALSE(GSM::isGameRunning);
    gsm->CutSceneCompleted(); // the cut scene's timeline
    EXPECT_TRUE(active(gsm->playButton));
}

TEST_F(GameStateManagerTest, SurvivalAndPvpUseTheirOwnTextRows) {
    struct Case {
        int mode;
        int index;
        const char* objective;
    };
    // Survival (100) takes its index and text row from story one, PVP (200) from story three, so
    // the index has to be stored under the matching story. Of the two, only survival shows the
    // high-score box.
    for (Case c : {Case{100, 25, "one objective 25"}, {200, 5, "three objective 5"}}) {
        engine_ = std::make_unique<Engine>();
        if (c.mode == 100)
            PlayerPrefsManager::SetCurrentLevelOfStoryOne(c.index);
        else
            PlayerPrefsManager::SetCurrentLevelOfStoryThree(c.index);
        startScenes(c.mode);
        EXPECT_EQ(gsm->objectiveTextTyperwithOutCutScene->text, c.objective);
        EXPECT_TRUE(active(gsm->PrisonerInfoBG));
        EXPECT_EQ(active(gsm->highScoreBox), c.mode == 100);
    }
}

TEST_F(GameStateManagerTest, CountdownShowsMinutesAndSecondsAndTimesOut) {
    startScenes();
    gsm->OkButton();
    EXPECT_TRUE(active(gsm->timeBar));
    runGame(1.3);
    EXPECT_EQ(gsm->timeText->text, "04:57"); // 4 minutes, 59 s minus 1.3 s
    // Jumps ahead instead of waiting four minutes. 9.5 s is shown as 00:09 because the fraction is
    // dropped, and it lies below the 10 s mark at which the alarm starts.
    gsm->minutes = 0;
    gsm->seconds = 9.5f;
    tick();
    EXPECT_EQ(gsm->timeText->text, "00:09");
    EXPECT_TRUE(gsm->alarmCheck);
    runGame(10);
    EXPECT_TRUE(active(gsm->levelFailScreen));
    EXPECT_EQ(gsm->timesUpText->text, "Time Over.");
    EXPECT_EQ(gsm->timeText->text, "00:00");
    EXPECT_EQ(Time::timeScale(), 1.0f); // a time-out leaves the world running
}

TEST_F(GameStateManagerTest, DefaultTimeLimitRunsFiveTimesFiftyNineSeconds) {
    startScenes();
    gsm->OkButton();
    // -1 means that no failure has been seen. The 300 s bound ends the loop if the screen never
    // appears, and the check near 295 then fails instead of the test hanging.
    double failedAt = -1;
    auto& audio = static_cast<NullAudioBackend&>(engine().audio());
    while (engine().time().gameTime < 300 && failedAt < 0) {
        tick();
        if (active(gsm->levelFailScreen)) failedAt = engine().time().gameTime;
    }
    EXPECT_NEAR(failedAt, 295.0, 0.5);                                    // five minutes of 59 s, plus a frame at each wrap
    EXPECT_EQ(audio.count(NullAudioBackend::Kind::OneShot, "alarm"), 1u); // once, at 10 s
    EXPECT_EQ(audio.count(NullAudioBackend::Kind::OneShot, "lose"), 1u);
}

TEST_F(GameStateManagerTest, StoryProgressOpensTheNextLevelOnlyFromTheNewest) {
    struct Case {
        int index, open, expectedOpen;
        bool nextShown;
    };
    // Finishing index 4, the fifth level, with 5 open opens the sixth. With 6 open it is no longer
    // the newest, so nothing changes, and the same holds for index 3 with 10 open. Index 24 is the
    // last level: the count stays at 25 and the level-complete text takes the place of the next
    // button.
    for (Case c : {Case{4, 5, 6, true}, {4, 6, 6, true}, {24, 25, 25, false}, {3, 10, 10, true}}) {
        engine_ = std::make_unique<Engine>();
        PlayerPrefsManager::SetCurrentLevelOfStoryOne(c.index);
        PlayerPrefsManager::SetLevelsOfStory_One(c.open);
        startScenes();
        gsm->LevelCompleted();
        EXPECT_EQ(PlayerPrefsManager::GetLevelsOfStory_One(), c.expectedOpen) << "index " << c.index;
        EXPECT_EQ(active(gsm->nextButton), c.nextShown);
        EXPECT_EQ(active(gsm->levelCompleteText), !c.nextShown);
    }
}

// Damaged progress values: an open-level count out of range reads as the nearest valid one; a
// level index outside the story changes no progress; nothing overflows (the sanitizer build
// checks), and the stored values are only ever written by progress.
TEST_F(GameStateManagerTest, DamagedProgressValuesReadWithinTheStory) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        int index, open, expectedOpen, expectedIndexAfterNext;
    };
    // Open counts of 0, -5 and kMin read as 1, so finishing index 0 makes level 2 the newest. With
    // index 24, kMax reads as 25 and 25 is written back; with index kMin nothing is written and
    // the stored kMax remains. NextButton adds one to the index, such as -7 to -6, but leaves kMax
    // alone because one more would overflow.
    for (Case c : {Case{0, 0, 2, 1},
                   {0, -5, 2, 1},
                   {0, kMin, 2, 1},
                   {24, kMax, 25, 25},
                   {kMax, 3, 3, kMax},
                   {-7, 3, 3, -6},
                   {kMin, kMax, kMax, kMin + 1}}) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << ", open " << c.open);
        engine_ = std::make_unique<Engine>();
        PlayerPrefsManager::SetCurrentLevelOfStoryOne(c.index);
        PlayerPrefsManager::SetLevelsOfStory_One(c.open);
        startScenes();
        gsm->LevelCompleted();
        EXPECT_EQ(PlayerPrefsManager::GetLevelsOfStory_One(), c.expectedOpen);
        gsm->NextButton();
        EXPECT_EQ(PlayerPrefsManager::GetCurrentLevelOfStoryOne(), c.expectedIndexAfterNext);
    }
}

TEST_F(GameStateManagerTest, ResultTextsAndCashPerMode) {
    struct Case {
        int mode;
        int kills; // PrisonerKilled calls (survival, PVP) or head-shot rewards (story)
        const char *total, *current, *earned;
        int cash;
    };
    // A story success pays the level cash of 200 plus 25 per head shot, here 225. Survival and PVP
    // show 25 per kill, so 50 and 75, while the stored cash also holds 200 more: 250 and 275.
    const Case cases[] = {
        {1, 1, "Headshot Killed : 25", "Cash Earned : 200", "Total Earned : 225", 225},
        {100, 2, "HighScore: 50", "Cash earned : 50", "Total Killed : 2", 250},
        {200, 3, "Total Killed : 3", "Cash earned : 75", "Total Earned : 75", 275},
    };
    for (const Case& c : cases) {
        engine_ = std::make_unique<Engine>();
        startScenes(c.mode);
        for (int i = 0; i < c.kills; ++i) c.mode == 1 ? gsm->HeadshotKilled() : gsm->PrisonerKilled(0);
        gsm->LevelCompleted();
        EXPECT_EQ(gsm->TotalKilledText->text, c.total);
        EXPECT_EQ(gsm->currentEarnedCash->text, c.current);
        EXPECT_EQ(gsm->totalEarnedCash->text, c.earned);
        EXPECT_EQ(PlayerPrefsManager::GetCash(), c.cash);
        EXPECT_TRUE(active(gsm->levelCompletedScreen));
        // Success slows the clock to almost nothing but not to 0, unlike a time-out, which leaves
        // the scale at 1.
        EXPECT_EQ(Time::timeScale(), 1e-7f);
    }
}

TEST_F(GameStateManagerTest, DoublingPaysTheLevelCashAgain) {
    startScenes();
    gsm->HeadshotKilled();
    gsm->LevelCompleted();
    // The success has already paid 200 + 25 = 225. Doubling adds the level cash once more but not
    // the head-shot reward, giving 425, and the label shows twice the level cash.
    gsm->DoubleTheReward();
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 425);
    EXPECT_EQ(gsm->currentEarnedCash->text, "Cash Earned 400");
    EXPECT_EQ(gsm->totalEarnedCash->text, "Total Earned Cash 425");
}

TEST_F(GameStateManagerTest, SurvivalKillRewardsAndHighScore) {
    // The first kill pays 50 and beats the stored 40 at once, without waiting for the mission's
    // end. The second adds 25 and raises the record to 75.
    PlayerPrefsManager::SetHighScore_Survival(40);
    startScenes(100);
    gsm->PrisonerKilled(4);
    EXPECT_EQ(gsm->reward, 50);
    EXPECT_EQ(gsm->RewardsPopup->text, "+50");
    EXPECT_EQ(PlayerPrefsManager::GetHighScore_Survival(), 50);
    EXPECT_TRUE(active(Ref<GameObject>(&gsm->highScoreReward->gameObject())));
    // Hidden by hand, since a popup left on screen would mask whether the second record shows it
    // again.
    gsm->highScoreReward->gameObject().setActive(false);
    gsm->PrisonerKilled(1);
    EXPECT_EQ(gsm->reward, 75);
    EXPECT_EQ(PlayerPrefsManager::GetHighScore_Survival(), 75);
    EXPECT_FALSE(gsm->highScoreReward->gameObject().activeSelf()); // the popup shows once per mission
}

TEST_F(GameStateManagerTest, RatingPromptOnEverySecondSuccessOfARun) {
    // One run is one engine: each retry loads the gameplay scene again.
    auto retry = [this] {
        // The scene load takes effect on a tick and not inside the button call, so the reloaded
        // mission needs frames before it is used.
        gsm->RetryButton();
        tick(2);
    };
    std::vector<bool> shown;
    startScenes();
    // The count of successes has to survive the scene reloads: the first and third show no prompt,
    // the second and fourth do.
    for (int mission = 0; mission < 4; ++mission) {
        if (mission > 0) retry();
        gsm->LevelCompleted();
        shown.push_back(active(gsm->gameRateScreen));
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    PlayerPrefsManager::SetRateGame(3);
    retry();
    gsm->LevelCompleted(); // the 6th would show, but the player has rated
    gsm->LevelCompleted();
    EXPECT_FALSE(active(gsm->gameRateScreen));
}

TEST_F(GameStateManagerTest, FirstResultDueWins) {
    struct Case {
        const char* name;
        bool civilianFirst;
        bool expectFailure;
    };
    // The earlier due time wins, whichever request came first. In the first case failure is due at
    // 3 s and success at 1 + 4 = 5 s; in the second, success is due at 4 s and failure at 2 + 3 =
    // 5 s.
    for (Case c : {Case{"civilian, then enemy 1 s later", true, true}, {"enemy, then civilian 2 s later", false, false}}) {
        engine_ = std::make_unique<Engine>();
        startScenes();
        gsm->OkButton();
        if (c.civilianFirst) {
            gsm->LevelFailed(3.0f);
            runGame(1.0);
            gsm->LevelCompleted(4.0f);
        } else {
            gsm->LevelCompleted(4.0f);
            runGame(2.0);
            gsm->LevelFailed(3.0f);
        }
        // In both cases the winning request is 2 s away at this point, so 3.5 s is enough to reach
        // it.
        runGame(3.5);
        for (int i = 0; i < 300; ++i) tick(); // ten more real seconds: game time has all but stopped
        EXPECT_EQ(active(gsm->levelFailScreen), c.expectFailure) << c.name;
        EXPECT_EQ(active(gsm->levelCompletedScreen), !c.expectFailure) << c.name;
    }
}

// Whatever comes after the first result screen changes nothing: not a request due later (a
// time-out leaves the clock running), not an immediate result, not a kill reward.
TEST_F(GameStateManagerTest, FirstResultShownDecidesTheMission) {
    struct Case {
        const char* name;
        void (*decide)(GSM&);
        bool failed;
    };
    const Case cases[] = {{"time over", [](GSM& g) { g.TimeFailed(); }, true},
                          {"failed", [](GSM& g) { g.LevelFailed(); }, true},
                          {"completed", [](GSM& g) { g.LevelCompleted(); }, false}};
    for (const Case& c : cases) {
        engine_ = std::make_unique<Engine>();
        startScenes(1);
        gsm->OkButton();
        c.decide(*gsm);
        // Read after the deciding result, because a completion itself pays cash and may open a
        // level. Only changes made later should count.
        const int cash = PlayerPrefsManager::GetCash();
        const int open = PlayerPrefsManager::GetLevelsOfStory_One();
        // With the clock back at full speed the delayed requests could really come due, at 1 s and
        // 4 s, within the 5 s run below. Under a nearly stopped clock the test would prove
        // nothing.
        Time::scale().setBase(1.0f); // as a time-out leaves it
        gsm->LevelCompleted(4.0f);
        gsm->LevelFailed(1.0f);
        gsm->HeadshotKilled();
        gsm->PrisonerKilled(4);
        runGame(5.0);
        // Asks at once for the opposite of the result already shown, which must not replace it or
        // add a second screen.
        c.failed ? gsm->LevelCompleted() : gsm->LevelFailed();
        EXPECT_EQ(active(gsm->levelFailScreen), c.failed) << c.name;
        EXPECT_EQ(active(gsm->levelCompletedScreen), !c.failed) << c.name;
        EXPECT_EQ(PlayerPrefsManager::GetCash(), cash) << c.name;
        EXPECT_EQ(PlayerPrefsManager::GetLevelsOfStory_One(), open) << c.name;
        EXPECT_EQ(gsm->reward, 0) << c.name;
        EXPECT_EQ(gsm->PrisonerCounter, 0) << c.name;
    }
}

// At a minute wrap the last step takes the seconds a little below zero.
TEST_F(GameStateManagerTest, CountdownNeverShowsNegativeSeconds) {
    startScenes();
    gsm->OkButton();
    gsm->minutes = 4;
    // A tick is about 0.033 s, so the seconds go from 0.01 to about -0.023. The text has to hold
    // at 00 while the minutes still read 4.
    gsm->seconds = 0.01f;
    tick();
    EXPECT_EQ(gsm->timeText->text, "04:00");
}

TEST_F(GameStateManagerTest, LeavingButtonsWriteNextAndLoadTheirScene) {
    struct Case {
        const char* button;
        const char* scene;
        bool showLevelSelection;
        int levelIndex;
    };
    const Case cases[] = {{"RetryButton", "StoryOne_Levels", false, 2},
                          {"NextButton", "StoryOne_Levels", true, 3},
                          {"LevelsButton", "Menus", true, 2},
                          {"MainMenuButton", "Menus", false, 2}};
    for (const Case& c : cases) {
        engine_ = std::make_unique<Engine>();
        PlayerPrefsManager::SetCurrentLevelOfStoryOne(2);
        // Starts as the opposite of the expected value, so the check passes only if the button
        // writes the flag itself.
        game::LevelSelect::showLevelSelection = !c.showLevelSelection;
        startScenes();
        gsm->PauseGame();
        // The operation is looked up by name, which lets the table hold the buttons as plain
        // strings. Pausing first makes the check for a scale of 1 show that the button restores
        // the clock.
        gsm->typeInfo()->findOperation(c.button)->call(*gsm, {});
        EXPECT_EQ(PlayerPrefsManager::GetNext(), 3) << c.button;
        EXPECT_EQ(Time::timeScale(), 1.0f);
        // The button only requests the scene; the active scene changes during this tick.
        tick();
        EXPECT_EQ(engine().scenes().activeScene().name, c.scene) << c.button;
        if (std::string(c.button) != "RetryButton") {
            EXPECT_EQ(game::LevelSelect::showLevelSelection, c.showLevelSelection);
        }
        // Only NextButton moves the level index, from 2 to 3.
        EXPECT_EQ(PlayerPrefsManager::GetCurrentLevelOfStoryOne(), c.levelIndex);
    }
}

TEST_F(GameStateManagerTest, UseActionHoldsTheLevelValueOnlyWhileItRuns) {
    startScenes(1, [](game::LevelManager& l) { l.setThreeToUseAction = 3; });
    EXPECT_EQ(PlayerPrefsManager::GetUseAction(), 3);
    // Leaving the gameplay scene is enough to reset the value; no result and no button is
    // involved.
    engine().scenes().loadScene("Menus");
    tick();
    EXPECT_EQ(PlayerPrefsManager::GetUseAction(), 0);
}

TEST_F(GameStateManagerTest, CivilianWarningStaysUpThroughTheFailure) {
    startScenes();
    gsm->OkButton();
    gsm->HideGameplay();
    gsm->SetKillingInfo();
    // The warning is set before the failure is requested. At 3.1 s, just past the delay, the text
    // must still be up together with the fail screen.
    gsm->LevelFailed(3.0f);
    runGame(3.1);
    EXPECT_EQ(gsm->killingInfoText->text, "You are not allowed to kill Civilians.");
    EXPECT_TRUE(gsm->killingInfoText->gameObject().activeSelf());
    EXPECT_TRUE(active(gsm->levelFailScreen));
    EXPECT_FALSE(GSM::isGameRunning);
}

} // namespace

#include "game/frontend/InfoDialoge.h"
#include "tests/game/mission/FakeAdvertising.h"

namespace {

// Makes the fake service the global instance for the length of a test. The service is a member, so
// the destructor clears the instance before that member is destroyed and no dangling pointer is
// left.
class RewardOfferTest : public testsupport::MissionTest {
protected:
    RewardOfferTest() { game::Advertising::instance = &ads; }
    ~RewardOfferTest() override { game::Advertising::instance.clear(&ads); }
    // Call this after startScenes: it writes to gsm, which has to belong to the current engine's
    // mission.
    void addDialog() {
        auto* d = GameObject::create("Dialog")->addComponent<game::InfoDialoge>();
        d->infoText = label("InfoText");
        d->infoDialogeMenu = screen("InfoMenu");
        gsm->infoDialoge = d;
    }
    testsupport::FakeAdvertising ads;
};

TEST_F(RewardOfferTest, WatchedVideosDoubleTheCashOrSkipTheLevel) {
    startScenes();
    addDialog();
    gsm->LevelCompleted();
    // The fake service rewards inside the call, so no tick is needed before the cash reads 200 +
    // 200 = 400.
    gsm->DoubleRewardVideo();
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 400);
    EXPECT_EQ(gsm->infoDialoge->infoText->text, "Doubled the reward");

    engine_ = std::make_unique<Engine>();
    // Installed again along with the new engine and ahead of startScenes, as the constructor did
    // for the first one.
    game::Advertising::instance = &ads;
    startScenes();
    addDialog();
    gsm->LevelFailed();
    gsm->SkipLevelWatchVideo();
    EXPECT_TRUE(active(gsm->levelCompletedScreen));
    EXPECT_FALSE(active(gsm->levelFailScreen)) << "replaced, not shown beneath the success screen";
    EXPECT_EQ(gsm->infoDialoge->infoText->text, "Level Completed !");
}

TEST_F(RewardOfferTest, WithoutAVideoTheDialogSaysSoAndNothingIsPaid) {
    // The service now reports that no video can be shown, so both offers end in the dialog, each
    // with its own text, and the cash stays at the 200 paid for the success.
    ads.available = false;
    startScenes();
    addDialog();
    gsm->LevelCompleted();
    gsm->DoubleRewardVideo();
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 200);
    EXPECT_EQ(gsm->infoDialoge->infoText->text, "Video Failed to load");
    gsm->SkipLevelWatchVideo();
    EXPECT_EQ(gsm->infoDialoge->infoText->text, "Rewarded video can not loaded");
}

} // namespace
