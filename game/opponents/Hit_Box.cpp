/*
 * Finds a damage controller on start and hands each bullet hit to the shared damage step.
 */
#include "game/opponents/Hit_Box.h"

#include "engine/reflect/Registry.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/HitDamage.h"

namespace game {

void Hit_Box::Start() {
    if (damageManage) return;
    // The search runs downward from the root, so the controller need not sit above this zone.
    engine::GameObject& root = rootObject ? *rootObject : transform().root().gameObject();
    damageManage = root.getComponentInChildren<DamageManager>();
}

void Hit_Box::OnHit(const engine::RaycastHit& hit, kits::Bullet& bullet) {
    applyHitDamage(*this, damageManage.get(), DamageMult, hit, bullet);
}

LONGSHOT_COMPONENT(Hit_Box) {
    type.base<kits::HitReceiver>()
        .field("DamageMult", &Hit_Box::DamageMult)
        .range(-kMaxDamageMult, kMaxDamageMult)
        .field("damageManage", &Hit_Box::damageManage);
}

} // namespace game
