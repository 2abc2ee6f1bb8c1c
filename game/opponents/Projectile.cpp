/*
 * Steps a bullet toward its target once per frame and sweeps each step with a raycast, so a thin
 * object between two frames is still struck. Update ages the bullet and ends in strike on a hit,
 * or in finish on timeout or arrival. Either way the object is only switched off, so it can be
 * enabled again for another shot.
 */
#include "game/opponents/Projectile.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "game/opponents/HitLayers.h"
#include "kits/weapon/PlayerHealthBase.h"

namespace game {

void Projectile::Awake() {
    // The world and the player; not the shooters' own hit zones, which the bullet leaves from.
    if (hitMask == 0) hitMask = engine::Physics::layerBit(0) | engine::Physics::layerBit(kPlayerLayer);
}

// A reused bullet would otherwise keep its old age and expire early.
void Projectile::OnEnable() { age_ = 0.0f; }

void Projectile::Update() {
    const float dt = engine::Time::deltaTime();
    age_ += dt;
    if (age_ > maxLifeTime) return finish();
    const engine::Vec3 from = transform().position();
    const engine::Vec3 toTarget = target - from;
    const float left = glm::length(toTarget);
    if (left < 1e-4f) return finish();
    const engine::Vec3 dir = toTarget / left;
    // Capped so the bullet cannot pass the target: at 150 units per second and 0.02 s the step is
    // 3, but with 2 left it is 2, and the last line then ends the flight.
    const float step = std::min(speed * dt, left);
    if (step <= 0.0f) return;
    if (auto hit = engine::Physics::raycast(from, dir, step, hitMask, engine::QueryTriggers::Collide)) {
        transform().setPosition(hit->point);
        return strike(*hit->gameObject);
    }
    transform().setPosition(from + dir * step);
    transform().setRotation(engine::lookRotation(dir));
    if (step >= left) finish();
}

void Projectile::strike(engine::GameObject& struck) {
    if (struck.compareTag("Player"))
        if (auto* health = struck.getComponentInParent<kits::PlayerHealthBase>()) health->takeDamage(damage);
    finish();
}

void Projectile::finish() { gameObject().setActive(false); }

LONGSHOT_COMPONENT(Projectile) {
    type.field("speed", &Projectile::speed)
        .field("maxLifeTime", &Projectile::maxLifeTime)
        .field("hitMask", &Projectile::hitMask)
        .field("damage", &Projectile::damage);
}

} // namespace game
