#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

// A character that warns its neighbours when it dies: the other EnemyAi characters within
// `enemylookRadius` run their configured reactions.
class EnemyAi : public engine::Component {
public:
    float enemylookRadius = 5.0f;
    std::vector<engine::EventList> events;
    unsigned m_TankMask = 0;                            // layers searched for neighbours
    std::vector<engine::Ref<engine::Collider>> enemies; // found by the last search

    // Called by the character's own damage controller when it dies.
    void OnDeathEvent();
    // Runs this character's reactions, in order.
    void InvokeEvent();
};

} // namespace game
