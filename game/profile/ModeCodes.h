#pragma once

#include <limits>

namespace game {

// Mode codes stored under "Map".
inline constexpr int kModeStoryOne = 1;
inline constexpr int kModeStoryTwo = 2;
inline constexpr int kModeStoryThree = 3;
inline constexpr int kModeSurvival = 100;
inline constexpr int kModePvp = 200;

inline bool isStoryMode(int mode) { return mode == kModeStoryOne || mode == kModeStoryTwo || mode == kModeStoryThree; }

// The profile's zero-based level index a mode plays: story one's for survival, story three's for
// PVP. -1 for an unknown mode.
int levelIndexOfMode(int mode);
void setLevelIndexOfMode(int mode, int index);
// The count of open levels of a story mode, read within 1..levelsOfStory(mode) whatever the
// profile holds (the stored value is left as it is); 0 for other modes.
int openLevelsOfMode(int mode);
// How many levels a story has: 25 for stories one and two, 5 for story three; 0 for other modes.
int levelsOfStory(int mode);
// The one-based number of a zero-based level index, defined for every stored value.
inline int levelNumberOf(int index) { return index < std::numeric_limits<int>::max() ? index + 1 : index; }
void setOpenLevelsOfMode(int mode, int count);

} // namespace game
