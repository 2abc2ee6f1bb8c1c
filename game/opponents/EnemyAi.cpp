/*
 * Spreads the alarm when a character dies. OnDeathEvent searches a sphere around the body on the
 * chosen layers, finds the EnemyAi above each collider and has it run its own event lists.
 */
#include "game/opponents/EnemyAi.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registry.h"

namespace game {

void EnemyAi::OnDeathEvent() {
    // The list is rebuilt on each search, so it holds only the latest result.
    enemies.clear();
    for (engine::Collider* c : engine::Physics::overlapSphere(transform().position(), enemylookRadius, m_TankMask))
        enemies.emplace_back(c);
    // A neighbour with several colliders in the sphere is alerted once per collider.
    for (const engine::Ref<engine::Collider>& c : enemies) {
        if (!c) continue;
        EnemyAi* neighbour = c->gameObject().getComponentInParent<EnemyAi>();
        // The dying character's own colliders can lie in the sphere too; comparing objects keeps
        // it from alerting itself.
        if (neighbour && &neighbour->gameObject() != &gameObject()) neighbour->InvokeEvent();
    }
}

void EnemyAi::InvokeEvent() {
    for (const engine::EventList& list : events) list.invoke();
}

LONGSHOT_COMPONENT(EnemyAi) {
    type.field("enemylookRadius", &EnemyAi::enemylookRadius)
        .field("events", &EnemyAi::events)
        .field("m_TankMask", &EnemyAi::m_TankMask)
        .op("OnDeathEvent", &EnemyAi::OnDeathEvent)
        .op("InvokeEvent", &EnemyAi::InvokeEvent);
}

} // namespace game
