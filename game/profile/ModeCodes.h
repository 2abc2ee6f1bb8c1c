#pragma once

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
// The count of open levels of a story mode; 0 for other modes.
int openLevelsOfMode(int mode);
void setOpenLevelsOfMode(int mode, int count);

} // namespace game
