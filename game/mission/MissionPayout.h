#pragma once

#include <string>

namespace game {

// What a mission earns and writes into the profile: the running reward (head shots in the story
// modes, kills in survival and PVP, with the survival high score), the story progress of a
// completed level, the result lines of the success screen and the cash. It counts on the mission
// controller's own fields (`reward`, `levelCash`, `PrisonerCounter`), which the screens show.
class MissionPayout {
public:
    MissionPayout(int& reward, int& levelCash, int& prisoners) : reward_(reward), levelCash_(levelCash), prisoners_(prisoners) {}

    static constexpr int kHeadshotReward = 25;

    void addHeadshot();

    struct Kill {
        const char* popup;          // "+25" or "+50"
        bool beatHighScore = false; // survival: the reward now beats the stored high score (stored)
    };
    // A survival or PVP kill of the enemy with number `enemyNumber` (4 earns the larger reward).
    Kill addKill(int enemyNumber, int mode);

    // A completed level of a story mode opens the next one when it was the newest open level;
    // true when it finished the story (its count is then stored as complete).
    static bool advanceStory(int mode);

    struct Lines {
        std::string totalKilled, currentEarned, totalEarned;
    };
    // The success screen's three lines for the mode.
    Lines resultLines(int mode) const;
    // Pays a completed mission: the reward, then the level's cash.
    void payCompletion() const;
    // The rewarded video's doubling: the level's cash once more; the two lines that change.
    Lines payDoubling() const;

private:
    int& reward_;
    int& levelCash_;
    int& prisoners_;
};

} // namespace game
