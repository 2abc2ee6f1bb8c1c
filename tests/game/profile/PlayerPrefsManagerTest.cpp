/*
 * Checks the typed accessors over the engine's preference store: what a fresh profile reads, how
 * sums behave, and how odd stored values are read back. SetCash, SetHeadshot and SetEnemyKilled
 * add to the stored number instead of replacing it, and DeductCash subtracts, so the order of
 * calls within a test matters. Where a value could not come from normal play, the test writes it
 * straight into the store under the accessor's key and reads it through the accessor.
 */
#include "game/profile/PlayerPrefsManager.h"

#include "support/EngineFixture.h"

#include <climits>
#include <cmath>

using game::PlayerPrefsManager;

namespace {

class PlayerPrefsManagerTest : public testsupport::EngineTest {};

TEST_F(PlayerPrefsManagerTest, FreshProfileReadsZeroValues) {
    EXPECT_EQ(PlayerPrefsManager::GetFirstRun(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetMap(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetUnlockPlayer(0), 0);
    // An absent sensitivity reads 0, not the first-run value. That value replaces only a stored
    // one that is not finite or has another type.
    EXPECT_EQ(PlayerPrefsManager::GetSensitivity(), 0.0f);
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "");
}

TEST_F(PlayerPrefsManagerTest, CashAccumulatesAndMayGoNegative) {
    struct Step {
        const char* op;
        int amount;
        int expected;
    };
    // The balance starts at 0, so adding 100 makes it 100.
    PlayerPrefsManager::SetCash(100);
    // Each row works on the balance the row before it left: 100 + 50 = 150, then 150 - 200 = -50,
    // then -50 - 10 = -60.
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

// A rich player's reward must not turn the balance negative; debts still go below zero.
TEST_F(PlayerPrefsManagerTest, SumsStopAtTheEndsOfTheIntegerRange) {
    PlayerPrefsManager::SetCash(2'147'483'600);
    // The true sum, 2147483750, is 103 beyond the largest int, so the balance stops there instead
    // of wrapping round.
    PlayerPrefsManager::SetCash(150);
    EXPECT_EQ(PlayerPrefsManager::GetCash(), INT_MAX);
    // The first deduction leaves 0, the second INT_MIN + 1, and the third would pass the lower
    // end, so it stops at INT_MIN.
    PlayerPrefsManager::DeductCash(INT_MAX);
    PlayerPrefsManager::DeductCash(INT_MAX);
    PlayerPrefsManager::DeductCash(INT_MAX);
    EXPECT_EQ(PlayerPrefsManager::GetCash(), INT_MIN);
    PlayerPrefsManager::SetCash(INT_MIN);
    EXPECT_EQ(PlayerPrefsManager::GetCash(), INT_MIN);
    // INT_MIN has no positive counterpart in an int, so a deduction done by negating the amount
    // first would overflow. The difference itself is simply 0.
    PlayerPrefsManager::DeductCash(INT_MIN);
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 0);

    PlayerPrefsManager::SetHeadshot(INT_MAX);
    PlayerPrefsManager::SetHeadshot(1);
    PlayerPrefsManager::SetEnemyKilled(INT_MAX);
    PlayerPrefsManager::SetEnemyKilled(INT_MAX);
    EXPECT_EQ(PlayerPrefsManager::GetHeadshot(), INT_MAX);
    EXPECT_EQ(PlayerPrefsManager::GetEnemyKilled(), INT_MAX);
}

TEST_F(PlayerPrefsManagerTest, UnlockPlayerUsesPlainDecimalKeys) {
    PlayerPrefsManager::SetUnlockPlayer(3, 3);
    EXPECT_EQ(engine().prefs().getInt("UnlockPlayer3"), 3);
    EXPECT_EQ(PlayerPrefsManager::GetUnlockPlayer(3), 3);
    // Player 30 has a key of its own, even though it begins with the key of player 3.
    EXPECT_EQ(PlayerPrefsManager::GetUnlockPlayer(30), 0);
    EXPECT_EQ(PlayerPrefsManager::UnlockPlayerKey(12), "UnlockPlayer12");
    EXPECT_EQ(PlayerPrefsManager::UnlockPlayerKey(0), "UnlockPlayer0");
}

// Whatever a flag's key holds, it reads as yes only at 3; an absent key is no.
TEST_F(PlayerPrefsManagerTest, SetFlagsMeanYesOnlyAtThree) {
    EXPECT_FALSE(PlayerPrefsManager::isSetFlag(PlayerPrefsManager::GetIsPlayerNameSet()));
    // The list holds values that a looser test would accept: 1 is true as a bool, and -3, 4 and 33
    // resemble or neighbour 3.
    for (int stored : {3, 1, 0, -3, 4, 33, 2147483647}) {
        PlayerPrefsManager::SetIsPlayerNameSet(stored);
        EXPECT_EQ(PlayerPrefsManager::isSetFlag(PlayerPrefsManager::GetIsPlayerNameSet()), stored == 3) << stored;
    }
}

// Whatever the file holds, the look rotation gets a finite sensitivity within the slider's reach.
TEST_F(PlayerPrefsManagerTest, SensitivityReadsFiniteAndInRange) {
    struct Case {
        // Values that are not finite read as 5, while finite ones are clamped to -10 to 10. 3e38
        // still fits a float, so it gives 10 and not 5.
        float stored, read;
    } cases[] = {{NAN, 5.0f},    {INFINITY, 5.0f}, {-INFINITY, 5.0f}, {3e38f, 10.0f}, {-1e30f, -10.0f},
                 {10.5f, 10.0f}, {4.5f, 4.5f},     {-2.5f, -2.5f},    {0.0f, 0.0f}};
    for (const Case& c : cases) {
        engine().prefs().setFloat(PlayerPrefsManager::SensitivityPref, c.stored);
        EXPECT_EQ(PlayerPrefsManager::GetSensitivity(), c.read) << c.stored;
    }
}

// A value stored as an int or a string would read 0 and freeze the look: it reads as the first-run
// value instead, and stays in the profile as it was.
TEST_F(PlayerPrefsManagerTest, SensitivityOfAnotherTypeReadsTheFirstRunValue) {
    auto& prefs = engine().prefs();
    const auto key = PlayerPrefsManager::SensitivityPref;
    prefs.setInt(key, 0);
    EXPECT_EQ(PlayerPrefsManager::GetSensitivity(), PlayerPrefsManager::kDefaultSensitivity);
    // 7 would be a valid sensitivity, but a number stored as an int is not converted.
    prefs.setInt(key, 7);
    EXPECT_EQ(PlayerPrefsManager::GetSensitivity(), PlayerPrefsManager::kDefaultSensitivity);
    // "3.5" shows that text is not parsed, even when it spells a number within range.
    for (const char* text : {"fast", "", "3.5"}) {
        prefs.setString(key, text);
        EXPECT_EQ(PlayerPrefsManager::GetSensitivity(), PlayerPrefsManager::kDefaultSensitivity) << text;
        EXPECT_EQ(prefs.getString(key), text);
    }
}

TEST_F(PlayerPrefsManagerTest, DeleteAllDataReturnsToAFreshProfile) {
    // All three values differ from what a fresh profile reads, so the checks after the deletion
    // cannot pass by accident.
    PlayerPrefsManager::SetFirstRun(3);
    PlayerPrefsManager::SetPlayerName("Ada");
    PlayerPrefsManager::SetSensitivity(7.5f);
    PlayerPrefsManager::DeleteAllData();
    EXPECT_EQ(PlayerPrefsManager::GetFirstRun(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "");
    EXPECT_EQ(PlayerPrefsManager::GetSensitivity(), 0.0f);
}

} // namespace
