/*
 * Checks what a mission pays, how kills feed the high score and when the next story level opens,
 * without building a mission scene. The payout works on the fixture's three counts, and the
 * results are read back from the stored profile.
 */
#include "game/mission/MissionPayout.h"

#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"
#include "support/EngineFixture.h"

using game::MissionPayout;
using game::PlayerPrefsManager;

namespace {

// The payout on its own: the counts it works on, and the profile of a fresh engine.
class MissionPayoutTest : public testsupport::EngineTest {
protected:
    int reward = 0, levelCash = 200, prisoners = 0;
    // Declared after the counts it is built from; addKill changes `prisoners` through it, so they
    // have to live as long as it does.
    MissionPayout payout{reward, levelCash, prisoners};
};

// One headshot is worth 25, so 25 + 200 = 225 is paid on completion; doubling adds only the 200
// again, giving 425.
TEST_F(MissionPayoutTest, StoryMissionPaysRewardAndLevelCashOnceEachAndDoublingPaysTheCashAgain) {
    payout.addHeadshot();
    const MissionPayout::Lines lines = payout.resultLines(1);
    EXPECT_EQ(lines.totalKilled, "Headshot Killed : 25");
    EXPECT_EQ(lines.currentEarned, "Cash Earned : 200");
    EXPECT_EQ(lines.totalEarned, "Total Earned : 225");
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 0) << "showing the lines pays nothing";
    payout.payCompletion();
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 225);
    const MissionPayout::Lines doubled = payout.payDoubling();
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 425);
    EXPECT_EQ(doubled.currentEarned, "Cash Earned 400");
    EXPECT_EQ(doubled.totalEarned, "Total Earned Cash 425");
}

TEST_F(MissionPayoutTest, SurvivalKillsCountAndBeatTheHighScoreOnce) {
    // The first kill brings 50, still below 60; the second makes 75 and passes it.
    PlayerPrefsManager::SetHighScore_Survival(60);
    EXPECT_STREQ(payout.addKill(4, 100).popup, "+50");
    const MissionPayout::Kill second = payout.addKill(2, 100);
    EXPECT_STREQ(second.popup, "+25");
    EXPECT_TRUE(second.beatHighScore);
    EXPECT_EQ(PlayerPrefsManager::GetHighScore_Survival(), 75);
    EXPECT_EQ(prisoners, 2);
    EXPECT_EQ(payout.resultLines(100).totalKilled, "HighScore: 75");
    EXPECT_FALSE(payout.addKill(1, 200).beatHighScore) << "PVP keeps no high score";
    EXPECT_EQ(PlayerPrefsManager::GetHighScore_Survival(), 75);
}

TEST_F(MissionPayoutTest, StoryProgressOpensTheNextLevelFromTheNewestAndFinishesTheStory) {
    struct Case {
        int mode, index, open, expectedOpen;
        bool finished;
    };
    // With index 4 and 5 levels open, the newest was played and a sixth opens; with 6 open it was
    // a replay and nothing changes. Index 24 of mode 2 and index 4 of mode 3 finish their story
    // and open nothing.
    for (Case c :
         {Case{1, 4, 5, 6, false}, {1, 4, 6, 6, false}, {2, 24, 25, 25, true}, {3, 4, 5, 5, true}, {3, 3, 4, 5, false}}) {
        engine_ = std::make_unique<engine::Engine>();
        game::setLevelIndexOfMode(c.mode, c.index);
        game::setOpenLevelsOfMode(c.mode, c.open);
        EXPECT_EQ(MissionPayout::advanceStory(c.mode), c.finished) << c.mode << " " << c.index;
        EXPECT_EQ(game::openLevelsOfMode(c.mode), c.expectedOpen) << c.mode << " " << c.index;
    }
}

} // namespace
