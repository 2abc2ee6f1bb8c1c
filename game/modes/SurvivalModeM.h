#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/runtime/Providers.h"
#include "game/modes/WaveControl.h"

#include <vector>

namespace kits {
class WaypointPath;
}

namespace game {

// The wave controller of the survival and PVP scenes. Survival: every killed enemy is replaced
// three seconds later by a fresh one of the same enemy number (number 4 by 3, 4 or 5), made from
// that number's template at that number's spawn place and sent along that number's path. PVP: up
// to four enemies in play at once, each at a spawn point no living rival holds (point 0 is never
// used), with a random look and the dead body that matches it. Spawns and kills are counted
// against `totalEnemy`; unless endless, the kill that finds the count past the total completes
// the mission.
class SurvivalModeM : public engine::Component, public WaveControl {
public:
    static inline engine::Instance<SurvivalModeM> instance;

    bool EndlessMode = false;
    bool pvpMode = false;
    int totalEnemy = 0;
    int countEnemies = 0;
    float TimeBetweenEnemies = 2.0f;
    std::vector<engine::TemplateRef> enemyPrefab;
    std::vector<engine::Ref<engine::GameObject>> enemySpawnPoints;
    std::vector<engine::Ref<kits::WaypointPath>> EnemyPaths;
    std::vector<engine::Material> enemyMaterial;
    std::vector<engine::TemplateRef> ragDoll;
    std::vector<int> spawnList; // PVP spawn points in use; 0 is reserved
    static constexpr int maxEnemiesInGame = 4;
    int _spawnedEnemies = 0;
    int spawnPoint = 0;
    engine::Ref<engine::GameObject> enemy; // the last enemy spawned by number
    int enemyNumber = 0;

    void Awake() override;
    void OnDisable() override;
    void Start() override;

    void EnemyDefeated(int lastkilledEnemy, engine::GameObject* killed) override;
    // The PVP spawning routine: fills up to maxEnemiesInGame, TimeBetweenEnemies apart.
    engine::Routine SpawnEnemie();
    // The replacement of one kill, three seconds later.
    engine::Routine SpawnEnemie(int lastkilledEnemy);
    void Spwan(int enemyNum);
    void SpawnEnemyAwayFromPlayer();

    // A PVP spawn point no living rival holds.
    bool hasFreeSpawnPoint() const;

private:
    void giveLook(engine::GameObject& rival);
    // A spawn the content cannot make: said in the log; with nobody left in play, the wave is over.
    void cannotSpawn(const std::string& why);
    void completeWave();

    bool waveOver_ = false;
};

} // namespace game
