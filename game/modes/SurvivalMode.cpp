/*
 * Spawns random enemies in waves and ends the mission when no active path mover remains. MyStart
 * launches the filling coroutine, which calls back to spawn one enemy at a time; each reported
 * defeat lowers the live count, may launch the filling again, and then checks the scene for the
 * end. The count in _spawnedEnemies links the spawning and defeat sides, so every kill must be
 * reported once.
 */
#include "game/modes/SurvivalMode.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/mission/GameStateManager.h"
#include "game/modes/WaveFill.h"
#include "game/services/Templates.h"
#include "kits/path/PathMover.h"
#include "kits/path/WaypointPath.h"

#include <algorithm>
#include <string>

namespace game {

// The counter text is written only here, so later changes to PrisonerCounter don't show by
// themselves.
void SurvivalMode::Awake() {
    instance = this;
    if (PrisonerInfoBG) PrisonerInfoBG->setActive(true);
    if (RewardsPopup) RewardsPopup->setActive(true);
    if (PrisonerKilledInfo) PrisonerKilledInfo->text = "Prisoner Killed:  " + std::to_string(PrisonerCounter);
}

void SurvivalMode::MyStart() { startCoroutine(SpawnEnemie()); }

engine::Routine SurvivalMode::SpawnEnemie() {
    // The condition callback is constantly true, so this mode never holds a wave back through it.
    return fillWave(
        {_spawnedEnemies, countEnemies, totalEnemy, maxEnemiesInGame, TimeBetweenEnemies}, [] { return true; },
        [this] { SpawnEnemyAwayFromPlayer(); });
}

// Draws two independent numbers: one picks the path and its animator controller, the other the
// template and its spawn place. With a = 2 and b = 0, template 0 appears at place 0 and walks path
// 2.
void SurvivalMode::SpawnEnemyAwayFromPlayer() {
    const int a = engine::Random::range(0, static_cast<int>(enemySpawnPoints.size()));
    const int b = engine::Random::range(0, static_cast<int>(enemyPrefab.size()));
    // The template's own number picks its spawn place, so that list must be at least as long.
    const auto at = static_cast<std::size_t>(b);
    // Covers empty lists as well, since any index then fails the size test.
    if (at >= enemyPrefab.size() || at >= enemySpawnPoints.size() || !enemySpawnPoints[at]) {
        engine::log::error("'{}': no template or spawn place {} for a random enemy; it is not spawned", gameObject().name(), b);
        return;
    }
    const engine::Transform& place = enemySpawnPoints[at]->transform();
    engine::GameObject* copy = spawnTemplate(enemyPrefab[at], place.position(), place.rotation());
    if (!copy) return;
    const auto path = static_cast<std::size_t>(a);
    // From here a missing piece only costs the movement: the enemy is already in the scene and
    // stays there without a path from this method.
    if (path >= EnemyPaths.size() || !EnemyPaths[path]) return;
    kits::PathMover* mover = copy->getComponentInChildren<kits::PathMover>(true);
    if (!mover) return;
    // The path must be set before startMove, so that the mover sets off along the chosen one.
    mover->setPath(EnemyPaths[path].get());
    // The controller list is matched to the paths by index; where it is shorter, the copy keeps
    // the controller it came with.
    if (engine::Animator* animator = copy->getComponentInChildren<engine::Animator>(true); animator && path < running.size())
        animator->setController(running[path].asset);
    mover->startMove();
    mover->setSpeed(engine::Random::range(2.5f, 3.0f));
}

void SurvivalMode::EnemyDefeated() {
    // Lowered before the refill is launched, so the coroutine starts from a count that already has
    // the free place.
    _spawnedEnemies -= 1;
    if (totalEnemy >= countEnemies) startCoroutine(SpawnEnemie());
    // The search covers the whole scene, not just this mode's enemies, so any other active path
    // mover also holds back the end.
    const auto movers = engine::Engine::current().world().findAll<kits::PathMover>();
    const bool moving =
        std::any_of(movers.begin(), movers.end(), [](const kits::PathMover* m) { return m->isActiveAndEnabled(); });
    if (moving) return;
    // The panels are hidden even when there is no mission controller to tell.
    if (GameStateManager* gsm = GameStateManager::instance.get()) gsm->LevelCompleted();
    if (PrisonerInfoBG) PrisonerInfoBG->setActive(false);
    if (RewardsPopup) RewardsPopup->setActive(false);
}

// The end check then runs after the delay too, which leaves time for the dead character's mover to
// be deactivated.
void SurvivalMode::EnemyDefeatedWithDelay(int time) { invoke(&SurvivalMode::EnemyDefeated, static_cast<float>(time)); }

LONGSHOT_COMPONENT(SurvivalMode) {
    type.field("totalEnemy", &SurvivalMode::totalEnemy)
        .field("countEnemies", &SurvivalMode::countEnemies)
        .field("PrisonerInfoBG", &SurvivalMode::PrisonerInfoBG)
        .field("PrisonerKilledInfo", &SurvivalMode::PrisonerKilledInfo)
        .field("PrisonerCounter", &SurvivalMode::PrisonerCounter)
        .field("RewardsPopup", &SurvivalMode::RewardsPopup)
        .field("enemyPrefab", &SurvivalMode::enemyPrefab)
        .field("enemySpawnPoints", &SurvivalMode::enemySpawnPoints)
        .field("EnemyPaths", &SurvivalMode::EnemyPaths)
        .field("TimeBetweenEnemies", &SurvivalMode::TimeBetweenEnemies)
        .range(0, 3600)
        .field("maxEnemiesInGame", &SurvivalMode::maxEnemiesInGame)
        .range(0, 1000)
        .field("running", &SurvivalMode::running)
        .op("MyStart", &SurvivalMode::MyStart)
        .op("EnemyDefeated", &SurvivalMode::EnemyDefeated)
        .op("EnemyDefeatedWithDelay", &SurvivalMode::EnemyDefeatedWithDelay);
}

} // namespace game
