/*
 * Looks up a damage controller on start and sends each bullet hit through the shared damage step.
 */
#include "game/opponents/Hit_Head.h"

#include "engine/reflect/Registry.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/HitDamage.h"

namespace game {

void Hit_Head::Start() {
    if (damageManage) return;
    // Starting from the root also reaches a controller on a sibling branch, which an upward search
    // would miss.
    engine::GameObject& root = rootObject ? *rootObject : transform().root().gameObject();
    damageManage = root.getComponentInChildren<DamageManager>();
}

void Hit_Head::OnHit(const engine::RaycastHit& hit, kits::Bullet& bullet) {
    applyHitDamage(*this, damageManage.get(), DamageMult, hit, bullet);
}

LONGSHOT_COMPONENT(Hit_Head) {
    type.base<kits::HitReceiver>()
        .field("DamageMult", &Hit_Head::DamageMult)
        .range(-kMaxDamageMult, kMaxDamageMult)
        .field("damageManage", &Hit_Head::damageManage);
}

} // namespace game
