/*
 * Wanders a character between random spots. Each Update decides on a destination and state when
 * the think timer has run out, checks the ground, turns toward the target, and then steers.
 * Steering sets the horizontal direction, and the fall speed is written over its vertical part
 * just before the controller moves. Idle characters pass through the same steps, so they still
 * turn and fall.
 */
#include "game/opponents/Enemy.h"

#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "kits/core/ContentNumbers.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kMaxDelay = 3600.0f;
constexpr float kGravity = -90.0f;
constexpr float kFade = 0.3f;

// Climbs from the object through its parents, so the root itself counts as within.
bool within(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

} // namespace

void Enemy::Start() {
    AiDelayMin = kits::keepSeconds(gameObject().name(), "AiDelayMin", AiDelayMin, 1.0f, kMaxDelay);
    AiDelayMax = kits::keepSeconds(gameObject().name(), "AiDelayMax", AiDelayMax, 10.0f, kMaxDelay);
    if (!AnimationObject) AnimationObject = gameObject().getComponent<engine::Animation>();
    characterController = gameObject().getComponent<engine::CharacterController>();
    if (AnimationObject) AnimationObject->playQueued(IdlePose);
}

void Enemy::Update() {
    const float dt = engine::Time::deltaTime();
    decide(dt);
    isGrounded = GroundChecking();
    // Levelling the target with the character keeps both the turn and the run direction
    // horizontal.
    targetPosition.y = transform().position().y;
    turnTowardTarget(dt);
    steer(dt);
    // Must follow steer, which rewrites the whole vector. Speed scales this part too: a fall speed
    // of -1.8 at Speed 3 drops 5.4 units a second.
    moveDirection.y = fallvelocity;
    if (characterController) characterController->move(moveDirection * Speed * dt);
    // Landing keeps the fall speed: it only stops growing.
    if (!isGrounded) fallvelocity += GravityMult * kGravity * dt;
}

// The timer starts at zero, so the first Update already decides. The destination is drawn around
// the world origin, not around the character.
void Enemy::decide(float dt) {
    if (timethink > 0.0f) {
        timethink -= dt;
        return;
    }
    targetPosition = engine::Vec3(engine::Random::range(-PatolDistance, PatolDistance), 0.0f,
                                  engine::Random::range(-PatolDistance, PatolDistance));
    timethink = engine::Random::range(AiDelayMin, AiDelayMax);
    // The upper bound is exclusive, giving 0 (run) or 1 (idle) with equal chance.
    state = engine::Random::range(0, 2);
}

void Enemy::turnTowardTarget(float dt) {
    const engine::Vec3 toTarget = targetPosition - transform().position();
    // A target at the character's own position has no direction to normalise, so the rotation is
    // left as it is.
    if (glm::length(toTarget) < 1e-5f) return;
    const engine::Quat from = transform().rotation();
    engine::Quat wanted = engine::lookRotation(glm::normalize(toTarget));
    // Normalised linear blend the short way round.
    if (glm::dot(from, wanted) < 0.0f) wanted = -wanted;
    // A frame of 0.02 s covers a tenth of the turn; the clamp stops frames over 0.2 s from
    // overshooting.
    const float t = std::clamp(dt * 5.0f, 0.0f, 1.0f);
    transform().setRotation(glm::normalize(from * (1.0f - t) + wanted * t));
}

void Enemy::steer(float dt) {
    if (state != 0) {
        if (AnimationObject) AnimationObject->crossFade(IdlePose, kFade);
        moveDirection = engine::Vec3(0.0f);
        return;
    }
    if (AnimationObject) AnimationObject->crossFade(RunPose, kFade);
    const engine::Vec3 toTarget = targetPosition - transform().position();
    const engine::Vec3 dir = glm::length(toTarget) > 1e-5f ? glm::normalize(toTarget) : engine::Vec3(0.0f);
    const float t = std::clamp(dt * Slip, 0.0f, 1.0f);
    // Closes part of the gap each frame: with Slip 10 and 0.02 s, a fifth of it, so changes of
    // course are rounded off.
    moveDirection += (dir - moveDirection) * t;
}

// Without a collider the answer is false and the fall speed keeps growing. Otherwise the
// controller's own contact is enough, and the ray is tried only when it reports none.
bool Enemy::GroundChecking() {
    const auto* collider = gameObject().getComponent<engine::Collider>();
    if (!collider) return false;
    if (characterController && characterController->isGrounded()) return true;
    return groundBelow(collider->bounds().center, DistanceToGround + 0.1f);
}

// The character's own body parts (hit zones on its legs) are not ground.
bool Enemy::groundBelow(engine::Vec3 from, float length) const {
    // All hits are examined because the nearest may be the character's own limb, with the ground
    // behind it.
    for (const engine::RaycastHit& hit : engine::Physics::raycastAll(from, -engine::kUp, length))
        if (!within(*hit.gameObject, gameObject())) return true;
    return false;
}

LONGSHOT_COMPONENT(Enemy) {
    type.field("GravityMult", &Enemy::GravityMult)
        .field("Slip", &Enemy::Slip)
        .field("AnimationObject", &Enemy::AnimationObject)
        .field("Speed", &Enemy::Speed)
        .field("PatolDistance", &Enemy::PatolDistance)
        .field("AiDelayMax", &Enemy::AiDelayMax)
        .range(0, kMaxDelay)
        .field("AiDelayMin", &Enemy::AiDelayMin)
        .range(0, kMaxDelay)
        .field("targetPosition", &Enemy::targetPosition)
        .field("RunPose", &Enemy::RunPose)
        .field("IdlePose", &Enemy::IdlePose)
        .field("DistanceToGround", &Enemy::DistanceToGround);
}

} // namespace game
