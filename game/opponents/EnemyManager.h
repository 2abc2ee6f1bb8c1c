#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/runtime/Providers.h"
#include "engine/runtime/RunStatics.h"

#include <vector>

namespace game {

// Whether a level accepts only head-shot kills.
enum class CheckHeadshot : int { No = 0, Yes = 1 };

// The kill registry of the running mission: the living enemies and civilians, told of each
// death, deciding from that alone whether the mission is won, lost or goes on. In survival and
// PVP it also forwards every kill to the wave controller and the mission's score keeping.
class EnemyManager : public engine::Component {
public:
    static inline engine::Instance<EnemyManager> instance;
    // Static: they outlive scenes, so listeners unsubscribe when their object is deactivated.
    static inline engine::RunEvent<> onEnemyDead;
    static inline engine::RunEvent<> onCivilianDead;

    CheckHeadshot checkHeadshot = CheckHeadshot::No;
    std::vector<engine::Ref<engine::GameObject>> currentEnemies;
    std::vector<engine::Ref<engine::GameObject>> currentCivilians;
    int CurrentlyEnemyDead = 0;

    void Awake() override;

    void AddEnemy(engine::GameObject* human);
    void AddCivilian(engine::GameObject* human);
    void EnemyKilled(engine::GameObject* human, bool isHeadshot);
    void CivilianKilled(engine::GameObject* human);

private:
    void completeMission();
    void forwardToMode(engine::GameObject* human);
};

} // namespace game
