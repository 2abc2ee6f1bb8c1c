#include "game/profile/PlayerPrefsManager.h"

#include "support/EngineFixture.h"

#include <climits>

using game::PlayerPrefsManager;

namespace {

class PlayerPrefsManagerTest : public testsupport::EngineTest {};

TEST_F(PlayerPrefsManagerTest, FreshProfileReadsZeroValues) {
    EXPECT_EQ(PlayerPrefsManager::GetFirstRun(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetMap(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetUnlockPlayer(0), 0);
    EXPECT_EQ(PlayerPrefsManager::GetSensitivity(), 0.0f);
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "");
}

TEST_F(PlayerPrefsManagerTest, CashAccumulatesAndMayGoNegative) {
    struct Step {
        const char* op;
        int amount;
        int expected;
    };
    PlayerPrefsManager::SetCash(100);
    for (Step s : {Step{"add", 50, 150}, {"add", 0, 150}, {"deduct", 200, -50}, {"add", -10, -60}}) {
        if (std::string(s.op) == "add")
            PlayerPrefsManager::SetCash(s.amount);
        else
            PlayerPrefsManager::DeductCash(s.amount);
        EXPECT_EQ(PlayerPrefsManager::GetCash(), s.expected) << s.op << " " << s.amount;
    }
    PlayerPrefsManager::SetHeadshot(1);
    PlayerPrefsManager::SetHeadshot(1);
    PlayerPrefsManager::SetEnemyKilled(3);
    EXPECT_EQ(PlayerPrefsManager::GetHeadshot(), 2);
    EXPECT_EQ(PlayerPrefsManager::GetEnemyKilled(), 3);
}

TEST_F(PlayerPrefsManagerTest, CashWrapsLikeThirtyTwoBitArithmetic) {
    PlayerPrefsManager::SetCash(INT_MAX);
    PlayerPrefsManager::SetCash(1);
    EXPECT_EQ(PlayerPrefsManager::GetCash(), INT_MIN);
    PlayerPrefsManager::DeductCash(1);
    EXPECT_EQ(PlayerPrefsManager::GetCash(), INT_MAX);
}

TEST_F(PlayerPrefsManagerTest, UnlockPlayerUsesPlainDecimalKeys) {
    PlayerPrefsManager::SetUnlockPlayer(3, 3);
    EXPECT_EQ(engine().prefs().getInt("UnlockPlayer3"), 3);
    EXPECT_EQ(PlayerPrefsManager::GetUnlockPlayer(3), 3);
    EXPECT_EQ(PlayerPrefsManager::GetUnlockPlayer(30), 0);
    EXPECT_EQ(PlayerPrefsManager::UnlockPlayerKey(12), "UnlockPlayer12");
    EXPECT_EQ(PlayerPrefsManager::UnlockPlayerKey(0), "UnlockPlayer0");
}

TEST_F(PlayerPrefsManagerTest, SetFlagsMeanYesOnlyAtThree) {
    PlayerPrefsManager::SetIsPlayerNameSet(1);
    EXPECT_FALSE(PlayerPrefsManager::GetIsPlayerNameSet() == 3);
    PlayerPrefsManager::SetIsPlayerNameSet(3);
    EXPECT_TRUE(PlayerPrefsManager::GetIsPlayerNameSet() == 3);
}

TEST_F(PlayerPrefsManagerTest, DeleteAllDataReturnsToAFreshProfile) {
    PlayerPrefsManager::SetFirstRun(3);
    PlayerPrefsManager::SetPlayerName("Ada");
    PlayerPrefsManager::SetSensitivity(7.5f);
    PlayerPrefsManager::DeleteAllData();
    EXPECT_EQ(PlayerPrefsManager::GetFirstRun(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "");
    EXPECT_EQ(PlayerPrefsManager::GetSensitivity(), 0.0f);
}

} // namespace
