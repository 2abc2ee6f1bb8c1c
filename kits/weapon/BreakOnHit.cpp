/*
 * Passes the first hit to the base receiver, then breaks the object.
 */
#include "kits/weapon/BreakOnHit.h"

#include "engine/reflect/Registry.h"
#include "kits/weapon/Breakable.h"

namespace kits {

void BreakOnHit::OnHit(const engine::RaycastHit& hit, Bullet& bullet) {
    Breakable* breakable = gameObject().getComponent<Breakable>();
    if (breakable && breakable->broken()) return;
    // Runs before the break, which may deactivate this object.
    HitReceiver::OnHit(hit, bullet);
    if (breakable) breakable->breakObject();
}

LONGSHOT_COMPONENT(BreakOnHit) { type.base<HitReceiver>(); }

} // namespace kits
