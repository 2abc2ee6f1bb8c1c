#pragma once

#include "engine/physics/RaycastHit.h"

namespace kits {
class Bullet;
class HitReceiver;
} // namespace kits

namespace game {

class DamageManager;

// The largest multiplier a hit zone may carry, either way: with the bullet's largest damage the
// product still fits an int.
inline constexpr float kMaxDamageMult = 10000.0f;

// The damage step shared by the hit zones: the bullet's damage times the zone's multiplier,
// truncated toward zero, with the bullet's push (forward x hit force) and the distance it flew.
// Then the kit's own hit handling (the particle). No damage controller: the particle only.
void applyHitDamage(kits::HitReceiver& zone, DamageManager* damageManage, float damageMult, const engine::RaycastHit& hit,
                    kits::Bullet& bullet);

} // namespace game
