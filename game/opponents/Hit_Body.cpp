/*
 * Resolves the damage controller on start, then passes each bullet hit with the zone's multiplier
 * to the shared damage step.
 */
#include "game/opponents/Hit_Body.h"

#include "engine/reflect/Registry.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/HitDamage.h"

namespace game {

void Hit_Body::Start() {
    // A controller set in content wins over the upward search.
    if (!damageManage) damageManage = gameObject().getComponentInParent<DamageManager>();
}

void Hit_Body::OnHit(const engine::RaycastHit& hit, kits::Bullet& bullet) {
    applyHitDamage(*this, damageManage.get(), DamageMult, hit, bullet);
}

LONGSHOT_COMPONENT(Hit_Body) {
    type.base<kits::HitReceiver>()
        .field("DamageMult", &Hit_Body::DamageMult)
        .range(-kMaxDamageMult, kMaxDamageMult)
        .field("damageManage", &Hit_Body::damageManage);
}

} // namespace game
