#pragma once

namespace game {

// The level-selection screen's controller. `showLevelSelection` lives for the whole run: when set,
// opening the screen goes straight to the level list of the campaign under "Map".
class LevelSelect {
public:
    static inline bool showLevelSelection = false;
};

} // namespace game
