/*
 * Keeps the mission's running reward and kill count, and turns them into profile writes and result
 * text. Kills and head shots raise the reward during play; on completion the story progress, the
 * result lines and the payments are separate calls. The counters belong to the owner, so the
 * result lines and payments use whatever values they hold at that moment.
 */
#include "game/mission/MissionPayout.h"

#include "engine/core/Log.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"

#include <cstdint>

namespace game {

using P = PlayerPrefsManager;

void MissionPayout::addHeadshot() {
    reward_ += kHeadshotReward;
    engine::log::info("head-shot reward, mission reward now {}", reward_);
}

MissionPayout::Kill MissionPayout::addKill(int enemyNumber, int mode) {
    Kill kill{enemyNumber == 4 ? "+50" : "+25"};
    reward_ += enemyNumber == 4 ? 50 : 25;
    ++prisoners_;
    // Only a strictly higher reward is a record: with 500 stored, reaching 500 changes nothing and
    // 525 is saved. Saving at once makes the next kill compare with the new record.
    if (mode == kModeSurvival && reward_ > P::GetHighScore_Survival()) {
        P::SetHighScore_Survival(reward_);
        kill.beatHighScore = true;
    }
    return kill;
}

bool MissionPayout::advanceStory(int mode) {
    const int i = levelIndexOfMode(mode);
    // A level index outside the story (a damaged profile) opens nothing and finishes nothing.
    if (i < 0 || i >= levelsOfStory(mode)) {
        engine::log::warn("completed a level with index {}, outside story {}: progress unchanged", i, mode);
        return false;
    }
    // Read before any write, so replaying an older level leaves the count alone.
    const int n = openLevelsOfMode(mode);
    // The next level opens only when the newest open level is completed.
    if (levelNumberOf(i) == n) setOpenLevelsOfMode(mode, n + 1);
    if (mode == kModeStoryOne) engine::log::info("completed story one level index {}", i);
    const bool finished = mode == kModeStoryThree ? i > 3 : i > 23;
    // Finishing the last level while it is the newest open one has just stored one too many, such
    // as 26 when n is 25; this puts the count back to 25, or 5 in story three.
    if (finished) setOpenLevelsOfMode(mode, mode == kModeStoryThree ? 5 : 25);
    return finished;
}

// The fields of Lines are places on the screen: survival puts the high score in the first and the
// kills in the third.
MissionPayout::Lines MissionPayout::resultLines(int mode) const {
    const std::string reward = std::to_string(reward_);
    const std::string prisoners = std::to_string(prisoners_);
    if (mode == kModePvp) return {"Total Killed : " + prisoners, "Cash earned : " + reward, "Total Earned : " + reward};
    if (mode == kModeSurvival)
        return {"HighScore: " + std::to_string(P::GetHighScore_Survival()), "Cash earned : " + reward,
                "Total Killed : " + prisoners};
    // The level cash comes from content: the sums are taken wide so no figure can overflow.
    const std::int64_t cash = levelCash_, total = cash + reward_;
    engine::log::info("level cash {}, total {}", cash, total);
    return {"Headshot Killed : " + reward, "Cash Earned : " + std::to_string(levelCash_),
            "Total Earned : " + std::to_string(total)};
}

void MissionPayout::payCompletion() const {
    P::SetCash(reward_);
    P::SetCash(levelCash_);
}

// Only one more share is paid, because payCompletion pays the first, while the text shows both.
// Level cash 500 and reward 75 read 1000 and 1075.
MissionPayout::Lines MissionPayout::payDoubling() const {
    P::SetCash(levelCash_);
    const std::int64_t doubled = 2 * std::int64_t{levelCash_};
    return {"", "Cash Earned " + std::to_string(doubled), "Total Earned Cash " + std::to_string(reward_ + doubled)};
}

} // namespace game
