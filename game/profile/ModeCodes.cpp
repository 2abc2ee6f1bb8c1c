/*
 * Maps a mode code to the stored progress it uses. Survival shares the level index of story one
 * and PVP that of story three, so setting one changes the other. Only the three stories have level
 * counts and open levels.
 */
#include "game/profile/ModeCodes.h"

#include "game/profile/PlayerPrefsManager.h"

#include <algorithm>

namespace game {

using P = PlayerPrefsManager;

int levelIndexOfMode(int mode) {
    switch (mode) {
    case kModeStoryOne:
    case kModeSurvival:
        return P::GetCurrentLevelOfStoryOne();
    case kModeStoryTwo:
        return P::GetCurrentLevelOfStoryTwo();
    case kModeStoryThree:
    case kModePvp:
        return P::GetCurrentLevelOfStoryThree();
    default:
        // Marks a mode with no stored level; callers must check for it before using the result as
        // an index.
        return -1;
    }
}

void setLevelIndexOfMode(int mode, int index) {
    switch (mode) {
    case kModeStoryOne:
    case kModeSurvival:
        P::SetCurrentLevelOfStoryOne(index);
        break;
    case kModeStoryTwo:
        P::SetCurrentLevelOfStoryTwo(index);
        break;
    case kModeStoryThree:
    case kModePvp:
        P::SetCurrentLevelOfStoryThree(index);
        break;
    default:
        break;
    }
}

int levelsOfStory(int mode) {
    if (mode == kModeStoryOne || mode == kModeStoryTwo) return 25;
    return mode == kModeStoryThree ? 5 : 0;
}

int openLevelsOfMode(int mode) {
    int stored = 0;
    switch (mode) {
    case kModeStoryOne:
        stored = P::GetLevelsOfStory_One();
        break;
    case kModeStoryTwo:
        stored = P::GetLevelsOfStory_Two();
        break;
    case kModeStoryThree:
        stored = P::GetLevelsOfStory_Three();
        break;
    default:
        // Leaves before the clamp, whose upper bound would be 0 here and so below its lower bound
        // of 1. For story three a stored 0 reads as 1 and a stored 9 as 5.
        return 0;
    }
    // A story always has its first level open.
    return std::clamp(stored, 1, levelsOfStory(mode));
}

// The count is stored as given; openLevelsOfMode() limits it on reading.
void setOpenLevelsOfMode(int mode, int count) {
    switch (mode) {
    case kModeStoryOne:
        P::SetLevelsOfStory_One(count);
        break;
    case kModeStoryTwo:
        P::SetLevelsOfStory_Two(count);
        break;
    case kModeStoryThree:
        P::SetLevelsOfStory_Three(count);
        break;
    default:
        break;
    }
}

} // namespace game
