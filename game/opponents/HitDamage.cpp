/*
 * Turns a bullet's strike on a zone into damage, then runs the kit's base handling.
 */
#include "game/opponents/HitDamage.h"

#include "game/opponents/DamageManager.h"
#include "kits/bullet/Bullet.h"
#include "kits/bullet/HitReceiver.h"
#include "kits/core/ContentNumbers.h"

namespace game {

void applyHitDamage(kits::HitReceiver& zone, DamageManager* damageManage, float damageMult, const engine::RaycastHit& hit,
                    kits::Bullet& bullet) {
    const float distance = glm::length(hit.point - bullet.shotOrigin);
    if (damageManage) {
        // With a multiplier of 1.5, 25 damage gives 37.5, passed on as 37.
        const int damage = kits::truncateToInt(zone.gameObject().name(), "DamageMult x bullet damage",
                                               damageMult * static_cast<float>(bullet.damage));
        const engine::Vec3 velocity = bullet.forward * static_cast<float>(bullet.hitForce);
        damageManage->ApplyDamage(damage, velocity, &zone.gameObject(), distance);
    }
    // Qualified to bypass virtual dispatch: a plain call would re-enter the zone's override and
    // recurse forever.
    zone.kits::HitReceiver::OnHit(hit, bullet);
}

} // namespace game
