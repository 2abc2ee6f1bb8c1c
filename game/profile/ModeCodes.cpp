#include "game/profile/ModeCodes.h"

#include "game/profile/PlayerPrefsManager.h"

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

int openLevelsOfMode(int mode) {
    switch (mode) {
    case kModeStoryOne:
        return P::GetLevelsOfStory_One();
    case kModeStoryTwo:
        return P::GetLevelsOfStory_Two();
    case kModeStoryThree:
        return P::GetLevelsOfStory_Three();
    default:
        return 0;
    }
}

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
