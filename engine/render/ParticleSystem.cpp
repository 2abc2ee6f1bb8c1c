#include "engine/render/ParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

} // namespace

void ParticleSystem::Awake() { reserveStore(); }

void ParticleSystem::reserveStore() {
    const int wanted = std::clamp(maxParticles, 0, kMaxParticles);
    if (wanted != maxParticles)
        log::warn("'{}': particle system maxParticles {} outside 0..{}; using {}", gameObject().name(), maxParticles,
                  kMaxParticles, wanted);
    capacity_ = wanted;
    particles_.assign(static_cast<std::size_t>(capacity_), Particle{});
    count_ = 0;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::OnDisable() { clear(); }

void ParticleSystem::Update() { simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::play() {
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    emitting_ = true;
    played_ = true;
    emit(burstCount);
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() {
    emitting_ = false;
    played_ = false;
    count_ = 0;
}

void ParticleSystem::simulate(float dt) {
    dt = std::max(0.0f, finiteOr(dt, 0.0f));
    advanceParticles(dt);
    if (emitting_) {
        time_ += dt;
        const float length = std::max(0.0f, finiteOr(duration, 0.0f));
        if (time_ < length) {
            emitDebt_ += std::max(0.0f, finiteOr(emissionRate, 0.0f)) * dt;
            const int due = static_cast<int>(std::min(emitDebt_, static_cast<float>(kMaxParticles)));
            emitDebt_ -= static_cast<float>(due);
            emit(due);
        } else if (loop && length > 0.0f) {
            time_ = std::fmod(time_, length);
            emit(burstCount);
        } else {
            emitting_ = false;
        }
    }
    if (played_ && !isAlive()) runOut();
}

void ParticleSystem::runOut() {
    played_ = false;
    switch (stopAction) {
    case StopAction::Disable:
        gameObject().setActive(false);
        break;
    case StopAction::Destroy:
        destroy(&gameObject());
        break;
    case StopAction::None:
        break;
    }
}

void ParticleSystem::emit(int count) {
    // Beyond the store's size new particles are dropped rather than stealing live ones.
    const int room = capacity_ - count_;
    for (int i = 0, n = std::min(std::max(count, 0), room); i < n; ++i) spawnOne();
}

Vec3 ParticleSystem::drawDirection() const {
    if (shape == Shape::Sphere) {
        const Vec3 p = Random::insideUnitSphere();
        const float len = glm::length(p);
        return len > 1e-4f ? p / len : kUp;
    }
    // Uniform over the spherical cap of the cone's half angle, around +Z.
    const float half = glm::radians(std::clamp(finiteOr(coneAngle, 0.0f), 0.0f, 180.0f));
    const float z = Random::range(std::cos(half), 1.0f);
    const float phi = Random::range(0.0f, 6.2831853f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

void ParticleSystem::spawnOne() {
    Particle p;
    Vec3 dir = drawDirection();
    Vec3 offset = Random::insideUnitSphere() * std::max(0.0f, finiteOr(radius, 0.0f));
    p.lifetime = std::max(1e-3f, finiteOr(Random::range(startLifetime.x, startLifetime.y), 1.0f));
    p.size = std::max(0.0f, finiteOr(Random::range(startSize.x, startSize.y), 0.0f));
    const float speed = finiteOr(Random::range(startSpeed.x, startSpeed.y), 0.0f);
    if (worldSpace) {
        const Transform& t = transform();
        dir = t.rotation() * dir;
        offset = t.rotation() * offset;
        p.position = t.position() + offset;
    } else {
        p.position = offset;
    }
    p.velocity = dir * speed;
    particles_[static_cast<std::size_t>(count_++)] = p;
}

void ParticleSystem::advanceParticles(float dt) {
    if (count_ == 0 || dt <= 0.0f) return;
    const float keep = std::clamp(1.0f - finiteOr(drag, 0.0f) * dt, 0.0f, 1.0f);
    Vec3 fall{0.0f, -finiteOr(gravity, 0.0f) * dt, 0.0f};
    // Local-space particles fall along the world's down axis all the same.
    if (!worldSpace) fall = glm::inverse(transform().rotation()) * fall;
    int alive = 0;
    for (int i = 0; i < count_; ++i) {
        Particle p = particles_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + fall) * keep;
        p.position += p.velocity * dt;
        particles_[static_cast<std::size_t>(alive++)] = p;
    }
    count_ = alive;
}

Vec3 ParticleSystem::worldPosition(const Particle& p) const {
    if (worldSpace) return p.position;
    return Vec3(transform().localToWorld() * Vec4(p.position, 1.0f));
}

float ParticleSystem::currentSize(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return p.size * (1.0f + (finiteOr(endSize, 1.0f) - 1.0f) * t);
}

Vec4 ParticleSystem::currentColor(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return startColor + (endColor - startColor) * t;
}

[[maybe_unused]] static const bool particleShapeNames =
    registerEnum<ParticleSystem::Shape>("ParticleShape", {{"Sphere", 0}, {"Cone", 1}});
[[maybe_unused]] static const bool particleBlendNames =
    registerEnum<ParticleSystem::Blend>("ParticleBlend", {{"Alpha", 0}, {"Additive", 1}});
[[maybe_unused]] static const bool particleStopNames =
    registerEnum<ParticleSystem::StopAction>("ParticleStopAction", {{"None", 0}, {"Disable", 1}, {"Destroy", 2}});

LONGSHOT_COMPONENT(ParticleSystem) {
    type.field("duration", &ParticleSystem::duration)
        .range(0, 3600)
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .range(0, ParticleSystem::kMaxParticles)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("burstCount", &ParticleSystem::burstCount)
        .range(0, ParticleSystem::kMaxParticles)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("endSize", &ParticleSystem::endSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("gravity", &ParticleSystem::gravity)
        .field("drag", &ParticleSystem::drag)
        .field("shape", &ParticleSystem::shape)
        .field("coneAngle", &ParticleSystem::coneAngle)
        .field("radius", &ParticleSystem::radius)
        .field("worldSpace", &ParticleSystem::worldSpace)
        .field("blend", &ParticleSystem::blend)
        .field("stopAction", &ParticleSystem::stopAction)
        .op("Play", &ParticleSystem::play)
        .op("Stop", &ParticleSystem::stop)
        .op("Clear", &ParticleSystem::clear);
}

} // namespace engine
