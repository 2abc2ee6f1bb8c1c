/*
 * Reports whatever enters the volume to the kill registry and then switches its whole object off.
 */
#include "game/opponents/DestroyMe.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registry.h"
#include "game/opponents/EnemyManager.h"

namespace game {

void DestroyMe::OnTriggerEnter(engine::Collider& other) {
    // The collider may belong to a limb, so the topmost object is the one reported and
    // deactivated. The report comes first, while that object is still active.
    engine::GameObject& root = other.transform().root().gameObject();
    engine::log::info("removal volume '{}': '{}' entered (collider on '{}')", gameObject().name(), root.name(),
                      other.gameObject().name());
    if (EnemyManager* registry = EnemyManager::instance.get())
        registry->EnemyKilled(&root, false);
    else
        engine::log::warn("removal volume '{}': no kill registry to report to", gameObject().name());
    root.setActive(false);
}

LONGSHOT_COMPONENT(DestroyMe) {}

} // namespace game
