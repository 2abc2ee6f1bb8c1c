/*
 * Flies a bullet by casting a ray along each frame's step and ends the flight at the first
 * accepted hit. launch() fixes the direction and velocity, Update() passes game time to fly(), and
 * fly() either moves the bullet or hands the hit to strike(). launched_ and hit_ gate that path,
 * so Update() moves nothing before a launch or after a strike.
 */
#include "kits/bullet/Bullet.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "kits/bullet/FinalCameraHandover.h"
#include "kits/bullet/HitReceiver.h"

namespace kits {

using engine::Vec3;

void Bullet::Start() {
    if (!launched_) launch(transform().position(), transform().forward());
    if (lifeTime > 0.0f) engine::destroy(&gameObject(), lifeTime);
}

void Bullet::launch(Vec3 origin, Vec3 direction) {
    const float len = glm::length(direction);
    // A direction too short to normalise, such as zero, would divide by almost nothing, so the
    // transform's own forward is used instead.
    forward = len > 1e-6f ? direction / len : transform().forward();
    shotOrigin = origin;
    // speed is read only here; changing it later does not affect a bullet already in flight.
    velocity_ = forward * speed;
    launched_ = true;
    hit_ = false;
    transform().setPositionAndRotation(origin, engine::lookRotation(forward));
}

void Bullet::Update() {
    if (!launched_ || hit_) return;
    fly(engine::Time::deltaTime());
}

void Bullet::fly(float dt) {
    if (dt <= 0.0f) return;
    // Gravity is added before the step is computed, so the ray and the move cover the same path.
    // With drop 0.5, half of gravity times dt is added.
    if (drop != 0.0f) velocity_ += engine::Physics::gravity() * drop * dt;
    const Vec3 from = transform().position();
    const Vec3 step = velocity_ * dt;
    const float length = glm::length(step);
    if (length <= 0.0f) return;
    const Vec3 dir = step / length;
    forward = dir;
    // A collider of the bullet itself is never what it strikes.
    for (const engine::RaycastHit& hit : engine::Physics::raycastAll(from, dir, length, hitMask))
        if (hit.gameObject && !hit.transform().isChildOf(transform())) {
            strike(hit);
            return;
        }
    transform().setPositionAndRotation(from + step, engine::lookRotation(dir));
}

void Bullet::strike(const engine::RaycastHit& hit) {
    // Set before the callbacks, so receivers and listeners already see hasHit() as true.
    hit_ = true;
    transform().setPosition(hit.point);
    engine::Transform& target = hit.transform();
    const auto receivers = hit.gameObject->getComponents<HitReceiver>();
    for (HitReceiver* r : receivers)
        if (r->isActiveAndEnabled()) r->OnHit(hit, *this);
    struck.invoke(hit, receivers.empty() ? nullptr : receivers.front());
    anyStruck.invoke(hit, receivers.empty() ? nullptr : receivers.front(), *this);
    if (activateFinalCamera && !receivers.empty()) {
        // Cleared before the call, so this bullet hands over at most once.
        activateFinalCamera = false;
        if (FinalCameraHandover* handover = FinalCameraHandover::instance.get()) handover->ActiveFinalCamera(target);
    }
    engine::destroy(&gameObject());
}

LONGSHOT_COMPONENT(Bullet) {
    type.field("speed", &Bullet::speed)
        .field("drop", &Bullet::drop)
        .field("damage", &Bullet::damage)
        .range(0, Bullet::kMaxDamage)
        .field("hitForce", &Bullet::hitForce)
        .range(0, Bullet::kMaxDamage)
        .field("lifeTime", &Bullet::lifeTime)
        .field("activateFinalCamera", &Bullet::activateFinalCamera)
        .field("hitMask", &Bullet::hitMask);
}

} // namespace kits
