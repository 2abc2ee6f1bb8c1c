/*
 * Starts a level by handing its settings and a chosen player variant to the mission controller, in
 * one of two ways. With a cut scene, Start leaves the camera and game time untouched; without one,
 * it forces the play button on, turns the camera off and stops time. The use-action preference set
 * at the start is reset when the component is disabled.
 */
#include "game/mission/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "game/mission/GameStateManager.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

void LevelManager::Start() {
    // Written before the checks below, so it holds even when Start then gives up for lack of a
    // player variant or mission controller.
    PlayerPrefsManager::SetUseAction(setThreeToUseAction);
    if (player.empty()) {
        engine::log::error("level '{}' has no player variant", gameObject().name());
        return;
    }
    // The lookup relies on range leaving out its upper bound: with three variants, a must be 0, 1
    // or 2.
    const int a = engine::Random::range(0, static_cast<int>(player.size()));
    engine::GameObject* chosen = player[static_cast<std::size_t>(a)].get();
    GameStateManager* mission = GameStateManager::instance.get();
    if (!mission) {
        engine::log::error("level '{}' found no mission controller", gameObject().name());
        return;
    }
    if (haveCutScene) {
        mission->SetCurrentLevelObjective(onLevelCompleteCash, useTime, seconds, minutes, mustWatchCutScene, skipTime, playGame,
                                          false, this, chosen);
        return;
    }
    playButton = true;
    mission->SetCurrentLevelObjective(onLevelCompleteCash, useTime, seconds, minutes, playButton, false, this, chosen);
    CutSceneCompleted();
    // Comes after the hand-over, so the mission has its settings before the base time scale drops
    // to zero; LevelManager itself does not raise it again.
    engine::Time::scale().setBase(0.0f);
}

void LevelManager::OnDisable() { PlayerPrefsManager::SetUseAction(0); }

void LevelManager::CutSceneCompleted() {
    if (cutSceneCam) cutSceneCam->setActive(false);
}

LONGSHOT_COMPONENT(LevelManager) {
    type.field("useTime", &LevelManager::useTime)
        .field("seconds", &LevelManager::seconds)
        .field("minutes", &LevelManager::minutes)
        .field("haveCutScene", &LevelManager::haveCutScene)
        .field("mustWatchCutScene", &LevelManager::mustWatchCutScene)
        .field("cutSceneCam", &LevelManager::cutSceneCam)
        .field("playButton", &LevelManager::playButton)
        .field("skipTime", &LevelManager::skipTime)
        .field("playGame", &LevelManager::playGame)
        .field("onLevelCompleteCash", &LevelManager::onLevelCompleteCash)
        .field("setThreeToUseAction", &LevelManager::setThreeToUseAction)
        .field("isFightWithPlayer", &LevelManager::isFightWithPlayer)
        .field("player", &LevelManager::player)
        .field("useMiniMap", &LevelManager::useMiniMap)
        .field("color", &LevelManager::color)
        .op("CutSceneCompleted", &LevelManager::CutSceneCompleted);
}

} // namespace game
