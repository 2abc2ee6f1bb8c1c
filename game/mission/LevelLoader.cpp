/*
 * Spawns the content of the story level that the profile selects, then reports the start. Start
 * reads the mode once and hands it to both steps; the mission template comes first, and the
 * environment is tried only when the mission has spawned. Other modes spawn nothing here.
 */
#include "game/mission/LevelLoader.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "game/mission/GameStateManager.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/services/AnalyticsScript.h"
#include "game/services/Templates.h"

namespace game {

std::string LevelLoader::missionPath(int mode, int level) {
    return "Map " + std::to_string(mode) + "/Missions/Level (" + std::to_string(level) + ")";
}

std::string LevelLoader::environmentPath(int mode, int level) {
    // The empty string tells loadLevel to skip the environment step, so story three logs no
    // missing-content error.
    if (mode == kModeStoryThree) return {};
    return "Map " + std::to_string(mode) + "/Enviroment/Level (" + std::to_string(level) + ")";
}

void LevelLoader::Start() {
    const int mode = PlayerPrefsManager::GetMap();
    // testingGame skips only the spawning; the start is still recorded.
    if (!testingGame) loadLevel(mode);
    recordStart(mode);
}

void LevelLoader::loadLevel(int mode) {
    if (!isStoryMode(mode)) return;
    const int index = levelIndexOfMode(mode);
    levelToLoad = levelNumberOf(index);
    // An index outside the story is not looked up at all; either way the player is told and
    // taken back to the level selection rather than left in a mission that cannot start.
    if (index < 0 || index >= levelsOfStory(mode) || !spawnTemplate(engine::TemplateRef{missionPath(mode, levelToLoad)})) {
        engine::log::error("level {} of story {} has no mission content (level index {} in the profile)", levelToLoad, mode,
                           index);
        if (GameStateManager* mission = GameStateManager::instance.get()) mission->showLevelUnavailable();
        return;
    }
    const std::string environment = environmentPath(mode, levelToLoad);
    if (!environment.empty()) {
        engine::Transform* parent = enviromentParent ? &enviromentParent->transform() : nullptr;
        // Unlike a missing mission, a missing environment is only logged: no dialog opens and the
        // spawned mission stays.
        if (!spawnTemplate(engine::TemplateRef{environment}, parent))
            engine::log::error("level {} of story {} has no environment content", levelToLoad, mode);
    }
}

void LevelLoader::recordStart(int mode) {
    // The level number is worked out from the profile again, as levelToLoad keeps its preset value
    // when testingGame skips loadLevel. A story mode of value 2 sends "Mode_2_level_Start"; a mode
    // that is neither story, survival nor PVP records nothing.
    if (isStoryMode(mode))
        AnalyticsScript::RecordLevelEvent("Mode_" + std::to_string(mode) + "_level_Start", levelNumberOf(levelIndexOfMode(mode)),
                                          true);
    else if (mode == kModeSurvival || mode == kModePvp)
        AnalyticsScript::RecordModeEvent(mode == kModeSurvival ? "Survival_Start" : "PVP_Start", mode);
}

LONGSHOT_COMPONENT(LevelLoader) {
    type.field("levelToLoad", &LevelLoader::levelToLoad)
        .field("testingGame", &LevelLoader::testingGame)
        .field("enviromentParent", &LevelLoader::enviromentParent);
}

} // namespace game
