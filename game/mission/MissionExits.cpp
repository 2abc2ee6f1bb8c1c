/*
 * Takes the player out of a mission by loading another scene. Each exit writes its profile values
 * and flags before the load, so they are in place when the new scene starts. The mode saved in the
 * profile decides which scene a retry opens, and whether next moves a story on.
 */
#include "game/mission/MissionExits.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/frontend/LevelSelect.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

using P = PlayerPrefsManager;

const std::string* MissionExits::gameplayScene(int mode) const {
    switch (mode) {
    case kModeStoryOne:
        return &scenes_.storyOne;
    case kModeStoryTwo:
        return &scenes_.storyTwo;
    case kModeStoryThree:
        return &scenes_.storyThree;
    case kModeSurvival:
        return &scenes_.survival;
    case kModePvp:
        return &scenes_.pvp;
    default:
        // Null tells retry that the mode has no scene; it then logs a warning and stays in the
        // current scene.
        return nullptr;
    }
}

void MissionExits::retry() const {
    P::SetNext(3);
    const int mode = P::GetMap();
    engine::log::info("retry mode {}", mode);
    if (const std::string* scene = gameplayScene(mode))
        engine::Engine::current().scenes().loadScene(*scene);
    else
        engine::log::warn("retry: no gameplay scene for mode {}", mode);
}

// Survival and PVP replay the same mode.
void MissionExits::next() const {
    P::SetNext(3);
    const int mode = P::GetMap();
    // The number of the level just played becomes the stored index, which makes the reloaded scene
    // play the level after it.
    if (isStoryMode(mode)) setLevelIndexOfMode(mode, levelNumberOf(levelIndexOfMode(mode)));
    LevelSelect::showLevelSelection = true;
    auto& scenes = engine::Engine::current().scenes();
    // Reloading by build index needs no lookup by mode.
    scenes.loadScene(scenes.activeScene().buildIndex);
}

void MissionExits::levels() const { toMenus(true); }
void MissionExits::mainMenu() const { toMenus(false); }

void MissionExits::toMenus(bool showLevelSelection) const {
    P::SetNext(3);
    LevelSelect::showLevelSelection = showLevelSelection;
    engine::Engine::current().scenes().loadScene(scenes_.menus);
}

} // namespace game
