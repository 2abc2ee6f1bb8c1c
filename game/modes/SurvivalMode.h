#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/runtime/Providers.h"

#include <vector>

namespace engine {
class Text;
}

namespace kits {
class WaypointPath;
}

namespace game {

// A simpler wave of random enemies on random paths, run entirely by scene events: `MyStart`
// begins it, `EnemyDefeated` (or its delayed form) counts a kill and refills; when no active path
// mover is left in the scene (a ragdoll death deactivates its character), the mission is completed
// at once.
class SurvivalMode : public engine::Component {
public:
    static inline engine::Instance<SurvivalMode> instance;

    int totalEnemy = 0;
    int countEnemies = 0;
    engine::Ref<engine::GameObject> PrisonerInfoBG;
    engine::Ref<engine::Text> PrisonerKilledInfo;
    int PrisonerCounter = 0;
    engine::Ref<engine::GameObject> RewardsPopup;
    std::vector<engine::TemplateRef> enemyPrefab;
    std::vector<engine::Ref<engine::GameObject>> enemySpawnPoints;
    std::vector<engine::Ref<kits::WaypointPath>> EnemyPaths;
    float TimeBetweenEnemies = 2.0f;
    int maxEnemiesInGame = 4;
    int _spawnedEnemies = 0;
    std::vector<engine::AssetRef<engine::AnimatorController>> running; // one per path

    void Awake() override;

    void MyStart();
    void EnemyDefeated();
    void EnemyDefeatedWithDelay(int time);
    engine::Routine SpawnEnemie();
    void SpawnEnemyAwayFromPlayer();
};

} // namespace game
