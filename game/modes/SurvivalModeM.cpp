/*
 * Keeps a wave supplied with enemies and decides when it is over. In PVP, Start runs a fill that
 * puts rivals on random free points, and a reported kill frees the rival's point in endless mode
 * and leads to another fill three seconds later. Outside PVP, Start spawns nothing: a kill leads
 * to one replacement chosen by enemy number. Both paths share countEnemies, totalEnemy and
 * _spawnedEnemies, while spawnList holds the PVP points that may not be drawn. A spawn that fails
 * is logged, and ends the wave if nobody is left whose death could move it on.
 */
#include "game/modes/SurvivalModeM.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/render/MeshRenderer.h"
#include "game/mission/GameStateManager.h"
#include "game/modes/WaveFill.h"
#include "game/modes/WaveRules.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/EnemyManager.h"
#include "game/services/Templates.h"
#include "kits/path/PathMover.h"
#include "kits/path/WaypointPath.h"

#include <algorithm>

namespace game {

namespace {

// The entry `index` of a list the content fills, or null when the list is too short for it.
template <class T> const T* entry(const std::vector<T>& list, int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// A scene without an enemy registry counts as having nobody in play.
bool enemiesInPlay() {
    const EnemyManager* registry = EnemyManager::instance.get();
    return registry && !registry->currentEnemies.empty();
}

} // namespace

void SurvivalModeM::Awake() {
    // Registered twice: under its own type, and as the WaveControl through which kills are
    // reported.
    instance = this;
    WaveControl::instance = this;
    // Holding 0 from the start keeps point 0 out of the PVP draw.
    spawnList.push_back(0);
}

void SurvivalModeM::OnDisable() {
    instance.clear(this);
    WaveControl::instance.clear(this);
}

void SurvivalModeM::Start() {
    // Faults are only logged; the mode still runs and each impossible spawn is handled when it
    // comes up.
    for (const std::string& fault : waveContentFaults(*this)) engine::log::error("'{}': {}", gameObject().name(), fault);
    if (pvpMode) startCoroutine(SpawnEnemie());
}

void SurvivalModeM::EnemyDefeated(int lastkilledEnemy, engine::GameObject* killed) {
    // Outside PVP, with totalEnemy 5 and countEnemies starting at 0, six kills in turn are
    // replaced (counts 0 to 5); the seventh finds 6 and completes the wave.
    if (countEnemies <= totalEnemy) {
        if (EndlessMode) {
            // Outside PVP this matches the one the replacement adds to countEnemies, so the test
            // above keeps holding: 3 of 10 becomes 4 of 11.
            totalEnemy += 1;
            // Its spawn point is free again for the next rival.
            const DamageManager* body = killed ? killed->getComponent<DamageManager>() : nullptr;
            if (body) {
                auto it = std::find(spawnList.begin(), spawnList.end(), body->pvpNum);
                // Entry 0 must stay, or the reserved point could be drawn.
                if (it != spawnList.end() && body->pvpNum != 0) spawnList.erase(it);
            }
        }
        startCoroutine(SpawnEnemie(lastkilledEnemy));
    } else if (!EndlessMode) {
        completeWave();
    }
}

// The counters are passed by reference, so a kill during the fill changes what its loop sees. The
// size test lets a list without usable points through to the spawn, which logs it, instead of
// waiting for a point that cannot come free.
engine::Routine SurvivalModeM::SpawnEnemie() {
    // With every point held, the pass waits for a fallen rival to free one (endless mode). Content
    // without points to draw from is said once per pass and skipped.
    return fillWave(
        {_spawnedEnemies, countEnemies, totalEnemy, maxEnemiesInGame, TimeBetweenEnemies},
        [this] { return hasFreeSpawnPoint() || enemySpawnPoints.size() < 2; }, [this] { SpawnEnemyAwayFromPlayer(); });
}

engine::Routine SurvivalModeM::SpawnEnemie(int lastkilledEnemy) {
    // Both counters change before the wait, so a kill arriving within the three seconds is judged
    // against the new count.
    countEnemies += 1;
    _spawnedEnemies -= 1;
    co_await engine::waitForSeconds(3.0);
    // PVP ignores the enemy number and starts a new fill, which takes the place just given up in
    // _spawnedEnemies.
    if (pvpMode)
        startCoroutine(SpawnEnemie());
    else
        Spwan(lastkilledEnemy);
}

void SurvivalModeM::Spwan(int enemyNum) {
    enemyNumber = enemyNum;
    // The upper bound is exclusive, so this gives 3, 4 or 5.
    if (enemyNum == 4) enemyNumber = engine::Random::range(3, 6);
    const int n = enemyNumber;
    const engine::TemplateRef* prefab = entry(enemyPrefab, n);
    const engine::Ref<engine::GameObject>* place = entry(enemySpawnPoints, n);
    // Covers both a list too short for n and an entry left unset.
    if (!prefab || !*prefab || !place || !*place) {
        cannotSpawn(fmt::format("no template or spawn place for enemy number {}", n));
        return;
    }
    const engine::Transform& at = (*place)->transform();
    engine::GameObject* copy = spawnTemplate(*prefab, at.position(), at.rotation());
    if (!copy) {
        cannotSpawn(fmt::format("the template of enemy number {} could not be copied", n));
        return;
    }
    enemy = copy;
    // A path is optional: without one the enemy is still spawned and is simply not set moving.
    const engine::Ref<kits::WaypointPath>* path = entry(EnemyPaths, n);
    if (path && *path) {
        if (kits::PathMover* mover = copy->getComponentInChildren<kits::PathMover>(true)) {
            mover->setPath(path->get());
            mover->startMove();
        }
    }
}

// As Awake puts 0 in spawnList, a list with only point 0 has no free point.
bool SurvivalModeM::hasFreeSpawnPoint() const {
    for (int i = 0; i < static_cast<int>(enemySpawnPoints.size()); ++i)
        if (std::find(spawnList.begin(), spawnList.end(), i) == spawnList.end()) return true;
    return false;
}

// Draws by occupancy alone; the player's position is not consulted. A free point is required
// first, because the draw below would otherwise loop forever.
void SurvivalModeM::SpawnEnemyAwayFromPlayer() {
    const engine::TemplateRef* prefab = entry(enemyPrefab, 0);
    if (!prefab || !*prefab || !hasFreeSpawnPoint()) {
        cannotSpawn(!prefab || !*prefab ? "no rival template (enemyPrefab 0)" : "no free spawn point");
        return;
    }
    // Draw until the point is free: there is one, so this ends.
    const int points = static_cast<int>(enemySpawnPoints.size());
    // With four points and spawnList {0, 2}, it repeats until 1 or 3 comes up.
    do {
        spawnPoint = engine::Random::range(0, points);
    } while (std::find(spawnList.begin(), spawnList.end(), spawnPoint) != spawnList.end());
    const engine::GameObject* place = enemySpawnPoints[static_cast<std::size_t>(spawnPoint)].get();
    if (!place) {
        cannotSpawn(fmt::format("spawn point {} is not set", spawnPoint));
        spawnList.push_back(spawnPoint); // never drawn again
        return;
    }
    engine::GameObject* copy = spawnTemplate(*prefab, place->transform().position(), place->transform().rotation());
    // The point is not recorded yet, so it stays free for a later attempt.
    if (!copy) {
        cannotSpawn("the rival template could not be copied");
        return;
    }
    giveLook(*copy);
    // EnemyDefeated reads this number back to find which point to free.
    if (DamageManager* body = copy->getComponent<DamageManager>()) body->pvpNum = spawnPoint;
    spawnList.push_back(spawnPoint);
}

// The look is the material of the clothes under the copy's second child (its body): every mesh
// there wearing what the body's first mesh wears; skin, mask and gear in other colours keep theirs.
// The dead body of the same index goes with it.
void SurvivalModeM::giveLook(engine::GameObject& rival) {
    // Without materials the rival keeps the look and dead body of its template.
    if (enemyMaterial.empty()) return;
    const int b = engine::Random::range(0, static_cast<int>(enemyMaterial.size()));
    const std::vector<engine::Transform*>& children = rival.transform().children();
    // A rival with fewer than two children is searched as a whole.
    engine::GameObject& body = children.size() > 1 ? children[1]->gameObject() : rival;
    const std::vector<engine::MeshRenderer*> meshes = body.getComponentsInChildren<engine::MeshRenderer>(true);
    if (!meshes.empty()) {
        // Copied, not referenced: the loop repaints this first mesh too, and the later ones must
        // be compared with its old colour.
        const engine::Vec4 clothes = meshes.front()->material.color;
        for (engine::MeshRenderer* mesh : meshes)
            if (mesh->material.color == clothes) mesh->material = enemyMaterial[static_cast<std::size_t>(b)];
    }
    DamageManager* damage = rival.getComponent<DamageManager>();
    // The same index picks the dead body; if ragDoll is too short for it, the rival keeps its own.
    const engine::TemplateRef* deadBody = entry(ragDoll, b);
    if (!damage || !deadBody) return;
    // Only the first dead body is replaced; further entries stay as they are.
    if (damage->deadbody.empty())
        damage->deadbody.push_back(*deadBody);
    else
        damage->deadbody.front() = *deadBody;
}

void SurvivalModeM::cannotSpawn(const std::string& why) {
    engine::log::error("'{}': {}; the enemy is not spawned", gameObject().name(), why);
    // With enemies still in play, a later kill can finish the wave, so it is left running.
    if (!enemiesInPlay()) completeWave();
}

void SurvivalModeM::completeWave() {
    // Kills past the total each arrive here, but the mission may be completed only once.
    if (waveOver_) return;
    waveOver_ = true;
    if (GameStateManager* gsm = GameStateManager::instance.get()) gsm->LevelCompleted(2.0f);
}

LONGSHOT_COMPONENT(SurvivalModeM) {
    type.field("EndlessMode", &SurvivalModeM::EndlessMode)
        .field("pvpMode", &SurvivalModeM::pvpMode)
        .field("totalEnemy", &SurvivalModeM::totalEnemy)
        .range(0, 1000000)
        .field("countEnemies", &SurvivalModeM::countEnemies)
        .range(0, 1000000)
        .field("TimeBetweenEnemies", &SurvivalModeM::TimeBetweenEnemies)
        .range(0, 3600)
        .field("enemyPrefab", &SurvivalModeM::enemyPrefab)
        .field("enemySpawnPoints", &SurvivalModeM::enemySpawnPoints)
        .field("EnemyPaths", &SurvivalModeM::EnemyPaths)
        .field("enemyMaterial", &SurvivalModeM::enemyMaterial)
        .field("ragDoll", &SurvivalModeM::ragDoll)
        // Run-time state, readable by scenario checks and the automatic player.
        .field("spawnList", &SurvivalModeM::spawnList)
        .field("_spawnedEnemies", &SurvivalModeM::_spawnedEnemies)
        .field("spawnPoint", &SurvivalModeM::spawnPoint)
        .field("enemyNumber", &SurvivalModeM::enemyNumber);
    // Applies to content documents the same rule that Start applies to the live component.
    type.info().contentRule = checkWaveContent;
}

} // namespace game
