/*
 * Flies a shell toward its target in physics steps and runs its blast once. Start fixes the
 * durations, the spread and the latest moment of removal; FixedUpdate aims, sweeps the step with a
 * raycast and moves the body. The sweep, a collision and a trigger all lead to Explode, where
 * exploded_ lets only the first through. The object outlives the blast while its sound plays. The
 * shake borrows the camera's local position, and restoreCamera gives it back whether the coroutine
 * ends or the component is disabled first.
 */
#include "game/opponents/ShellExplosion.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/mission/GameStateManager.h"
#include "kits/core/ContentNumbers.h"
#include "kits/haptics/Haptics.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kMaxSeconds = 3600.0f;

// A value from [-a, a], its sign flipped on a coin toss.
float spread(float a) {
    const float v = engine::Random::range(-a, a);
    // The integer range leaves out its upper bound, so this draws 0 or 1.
    return engine::Random::range(0, 2) == 0 ? -v : v;
}

} // namespace

void ShellExplosion::Start() {
    // Both durations are settled before anything uses them: maxLifeTime in the destroy call below,
    // CollapseTime as the divisor in shake.
    maxLifeTime = kits::keepSeconds(gameObject().name(), "maxLifeTime", maxLifeTime, 3.0f, kMaxSeconds);
    CollapseTime = kits::keepSeconds(gameObject().name(), "CollapseTime", CollapseTime, 5.0f, kMaxSeconds);
    rb = gameObject().getComponent<engine::Rigidbody>();
    RandomShot();
    // Removes a shell that never touches anything.
    engine::destroy(&gameObject(), maxLifeTime);
    // Without a manager playerCam stays as it was; if that is empty, the blast gives only the
    // haptic pulse.
    if (const GameStateManager* gsm = GameStateManager::instance.get()) playerCam = gsm->playerCam;
}

void ShellExplosion::RandomShot() {
    if (accuracy == 100.0f) return;
    // An accuracy of 90 becomes an amplitude of 0.1, so y and z each get an offset between -0.1
    // and 0.1, to be added to a forward vector of length 1.
    accuracy = 1.0f - accuracy / 100.0f; // from here on the spread amplitude
    offset.x = 0.0f;
    offset.y = spread(accuracy);
    offset.z = spread(accuracy);
}

void ShellExplosion::SetDestiantion(engine::GameObject* obj, engine::Vec3 destination) {
    if (!obj) return;
    direction = destination - obj->transform().position();
    // A shell sitting on its target has no heading to compute, so it keeps its last rotation.
    if (glm::length(direction) < 1e-5f) return;
    rotation = engine::lookRotation(direction);
    obj->transform().setLocalRotation(rotation);
}

void ShellExplosion::FixedUpdate() {
    // The object is still alive after the blast and must not fly on or sweep for contacts.
    if (exploded_) return;
    // The aim is taken anew each step while the offset stays constant, so the shell keeps turning
    // back toward the target as it drifts off the line.
    SetDestiantion(&gameObject(), target);
    if (speed == 0.0f || !rb) return;
    const engine::Vec3 from = rb->position();
    // The offset is in world axes and the sum is not normalized, so it changes the pace slightly
    // as well as the course. With forward (0, 0, 1), offset (0, 0.1, 0), speed 50 and a step of
    // 0.02 s, the motion is (0, 0.1, 1).
    const engine::Vec3 motion = (transform().forward() + offset) * speed * engine::Time::deltaTime();
    const float length = glm::length(motion);
    // A fast shell would step through a thin target between two contact checks: what the step
    // passes through counts as a contact too.
    if (length > 1e-6f)
        if (auto hit = engine::Physics::raycast(from, motion / length, length, engine::Physics::kDefaultRaycastLayers,
                                                engine::QueryTriggers::Collide)) {
            rb->setPosition(hit->point);
            return Explode();
        }
    rb->setPosition(from + motion);
}

void ShellExplosion::OnCollisionEnter(const engine::Collision&) { Explode(); }

void ShellExplosion::OnTriggerEnter(engine::Collider&) { Explode(); }

void ShellExplosion::Explode() {
    // One impact can arrive by more than one route. The flag is set before any effect runs, so a
    // contact reported during the blast returns here too.
    if (exploded_) return;
    exploded_ = true;
    damageInRadius();
    DoCameraShake();
    // Must come before goInert, which stops every particle system still among the shell's children
    // and would stop the explosion effect with them.
    releaseParticles();
    playBlastSound();
    goInert();
}

void ShellExplosion::damageInRadius() {
    // The colliders are kept as references and tested again before each message, since an earlier
    // message may have destroyed one of them. The integer range leaves out 10, so each amount is
    // 7, 8 or 9.
    colliders.clear();
    for (engine::Collider* c : engine::Physics::overlapSphere(transform().position(), explosionRadius, playermask))
        colliders.emplace_back(c);
    // One amount per collider caught: a player with two colliders in the blast is sent two.
    for (const engine::Ref<engine::Collider>& c : colliders)
        if (c) c->gameObject().sendMessage("TakeDamage", static_cast<float>(engine::Random::range(7, 10)));
}

void ShellExplosion::releaseParticles() {
    engine::ParticleSystem* particles = explosionParticles.get();
    if (!particles) return;
    // Detached so that the effect is not destroyed along with the shell; it gets its own removal
    // after one duration.
    particles->transform().setParent(nullptr);
    // Kept switched off in flight, the effect plays as it comes on (or is told to).
    particles->gameObject().setActive(true);
    if (!particles->isEmitting()) particles->play();
    engine::destroy(&particles->gameObject(), particles->duration);
}

void ShellExplosion::playBlastSound() {
    // Stays zero when there is no source or no clip, and the shell is then removed without delay.
    float soundLength = 0.0f;
    if (engine::AudioSource* audio = explosionAudio.get(); audio && !explosionClip.empty()) {
        audio->clip = explosionClip[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(explosionClip.size())))];
        audio->play();
        // Pitch changes how long a clip lasts: 2 s at pitch 0.5 takes 4 s. The sign is dropped
        // because a length cannot be negative, and a pitch near zero counts as 1 to keep the
        // division from giving a huge delay.
        const float pitch = std::fabs(audio->pitch());
        if (audio->clip) soundLength = audio->clip->length / (pitch > 0.01f ? pitch : 1.0f);
    }
    engine::destroy(&gameObject(), soundLength);
}

void ShellExplosion::goInert() {
    // Parts are switched off one by one instead of the whole object, which has to stay active for
    // its sound and the shake coroutine to go on.
    for (auto* r : gameObject().getComponentsInChildren<engine::MeshRenderer>()) r->setEnabled(false);
    for (auto* c : gameObject().getComponentsInChildren<engine::Collider>()) c->setEnabled(false);
    for (auto* l : gameObject().getComponentsInChildren<engine::Light>()) l->setEnabled(false);
    for (auto* trail : gameObject().getComponentsInChildren<engine::ParticleSystem>()) trail->stop();
    if (rb) rb->isKinematic = true;
}

void ShellExplosion::DoCameraShake() { startCoroutine(shake()); }

engine::Routine ShellExplosion::shake() {
    kits::Haptics::play(kits::HapticPattern::Warning);
    // A second shake would record the already displaced camera as its resting place, so only one
    // may run at a time. The haptic pulse above needs no camera.
    if (!playerCam || shaking_) co_return;
    shaking_ = true;
    shakeBase_ = playerCam->transform().localPosition();
    const double start = engine::Time::time();
    // With a CollapseTime of zero the loop never runs, so the division inside it is not reached.
    while (engine::Time::time() < start + CollapseTime) {
        engine::GameObject* cam = playerCam.get();
        if (!cam) co_return;
        // The shake fades in a straight line: with a strength of 1 and 5 s to run, x and y stay
        // within 0.5 of the base at 2.5 s.
        const float t = std::clamp(static_cast<float>((engine::Time::time() - start) / CollapseTime), 0.0f, 1.0f);
        const float x = engine::Random::range(-1.0f, 1.0f), y = engine::Random::range(-1.0f, 1.0f);
        cam->transform().setLocalPosition(shakeBase_ + (1.0f - t) * engine::Vec3(x, y, 0.0f) * CameraShakeStrength);
        co_await engine::nextFrame();
    }
    restoreCamera();
}

// The shell may go before its shake has run out: the camera is put back where it was either way.
void ShellExplosion::OnDisable() { restoreCamera(); }

void ShellExplosion::restoreCamera() {
    // Lets both the coroutine and OnDisable call this freely. Without the check, a shell that
    // never shook would move the camera to the zero vector in shakeBase_.
    if (!shaking_) return;
    shaking_ = false;
    if (engine::GameObject* cam = playerCam.get()) cam->transform().setLocalPosition(shakeBase_);
}

void ShellExplosion::DamageEffectOff() {
    // Does nothing when there is no manager or it has no effect object.
    if (const GameStateManager* gsm = GameStateManager::instance.get())
        if (gsm->DamageEffect) gsm->DamageEffect->setActive(false);
}

LONGSHOT_COMPONENT(ShellExplosion) {
    type.field("playermask", &ShellExplosion::playermask)
        .field("explosionParticles", &ShellExplosion::explosionParticles)
        .field("explosionAudio", &ShellExplosion::explosionAudio)
        .field("explosionClip", &ShellExplosion::explosionClip)
        .field("maxLifeTime", &ShellExplosion::maxLifeTime)
        .range(0, kMaxSeconds)
        .field("explosionRadius", &ShellExplosion::explosionRadius)
        .field("speed", &ShellExplosion::speed)
        .field("accuracy", &ShellExplosion::accuracy)
        .field("CameraShakeStrength", &ShellExplosion::CameraShakeStrength)
        .field("CollapseTime", &ShellExplosion::CollapseTime)
        .range(0, kMaxSeconds)
        .op("RandomShot", &ShellExplosion::RandomShot)
        .op("DoCameraShake", &ShellExplosion::DoCameraShake)
        .op("DamageEffectOff", &ShellExplosion::DamageEffectOff);
}

} // namespace game
