/*
 * Steps a particle effect on the CPU and answers where each particle is and how it looks. Waking
 * sizes the store and seeds the random stream; this has to come before a play, because a store of
 * size zero drops the opening burst. Each update moves the live particles, then emits new ones,
 * then checks whether the play has run out. Emission passes through the quality thinning before a
 * particle is spawned. Size and colour are not stored per step but worked out from a particle's
 * age on request.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/render/QualitySettings.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Applied before clamping, since a NaN fails every comparison and could pass through std::max or
// std::clamp.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Starts every system's stream somewhere of its own, the same on every run.
std::uint32_t seedFor(const GameObject& owner) {
    // FNV-1a over the name's bytes, then over the position in hundredths of a unit. Objects with
    // the same name whose positions round alike get the same stream.
    std::uint32_t h = 2166136261u;
    // The cast keeps bytes above 127 from hashing differently where plain char is signed.
    for (const char c : owner.name()) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    const Vec3 p = owner.transform().position();
    for (const float v : {p.x, p.y, p.z})
        h = (h ^ static_cast<std::uint32_t>(std::lround(finiteOr(v, 0.0f) * 100.0f))) * 16777619u;
    return h;
}

} // namespace

void ParticleSystem::Awake() {
    seed_ = seedFor(gameObject());
    reserveStore();
}

// Sizes the store from maxParticles as it stands now; later changes to the field have no effect on
// it. A request of 10000 gives 4096 slots, and a negative one gives none, so nothing is ever
// emitted.
void ParticleSystem::reserveStore() {
    const int wanted = std::clamp(maxParticles, 0, kMaxParticles);
    if (wanted != maxParticles)
        log::warn("'{}': particle system maxParticles {} outside 0..{}; using {}", gameObject().name(), maxParticles,
                  kMaxParticles, wanted);
    capacity_ = wanted;
    particles_.assign(static_cast<std::size_t>(capacity_), Particle{});
    count_ = 0;
}

// Starts this system alone, whereas play() also restarts the ones below.
void ParticleSystem::OnEnable() {
    if (playOnAwake) restart();
}

void ParticleSystem::OnDisable() { clear(); }

void ParticleSystem::Update() { simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

// Levels outside the table, negative ones included, keep every particle.
float ParticleSystem::density(int qualityLevel) {
    constexpr float kDensity[] = {0.35f, 0.6f, 0.85f};
    return qualityLevel >= 0 && qualityLevel < 3 ? kDensity[qualityLevel] : 1.0f;
}

void ParticleSystem::play() {
    restart();
    restartBelow(transform());
}

// Walks the objects below by hand, so a replay allocates nothing.
void ParticleSystem::restartBelow(Transform& t) {
    // An inactive child is skipped together with its whole subtree. Calling restart() rather than
    // play() keeps deeper systems from being restarted more than once.
    for (Transform* child : t.children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        if (auto* ps = child->gameObject().getComponent<ParticleSystem>()) ps->restart();
        restartBelow(*child);
    }
}

// Resets the play's counters but not count_, so particles of the previous play live on beside the
// new burst. The counters must be zero before emit(), which uses offered_ to decide what the
// thinning keeps.
void ParticleSystem::restart() {
    time_ = 0.0f;
    tail_ = 0.0f;
    emitDebt_ = 0.0f;
    kept_ = 0.0f;
    offered_ = 0;
    emitting_ = true;
    played_ = true;
    // The floor is fixed here and does not follow the object if it moves during the play.
    floorY_ = transform().position().y + finiteOr(floorOffset, 0.0f);
    emit(burstCount);
}

void ParticleSystem::stop() {
    // Only the first call starts the tail, so stopping again does not put off the stop action.
    if (emitting_) tail_ = 0.0f;
    emitting_ = false;
}

void ParticleSystem::clear() {
    emitting_ = false;
    // With no play pending, clearing does not trigger the stop action.
    played_ = false;
    count_ = 0;
}

float ParticleSystem::longestLifetime() const {
    // Either end of the range may be the larger. The minimum matches the shortest lifetime
    // spawnOne() gives.
    return std::max({1e-3f, finiteOr(startLifetime.x, 0.0f), finiteOr(startLifetime.y, 0.0f)});
}

void ParticleSystem::simulate(float dt) {
    dt = std::max(0.0f, finiteOr(dt, 0.0f));
    // Moving comes before emitting, so new particles are first drawn at their birth position with
    // age zero.
    advanceParticles(dt);
    if (emitting_) {
        time_ += dt;
        const float length = std::max(0.0f, finiteOr(duration, 0.0f));
        if (time_ < length) {
            // Whole particles are emitted and the fraction is carried over. At 10 a second and
            // steps of 0.016 s the debt grows by 0.16; the seventh step reaches 1.12, emits one
            // and keeps 0.12. The cap keeps the conversion to int in range.
            emitDebt_ += std::max(0.0f, finiteOr(emissionRate, 0.0f)) * dt;
            const int due = static_cast<int>(std::min(emitDebt_, static_cast<float>(kMaxParticles)));
            emitDebt_ -= static_cast<float>(due);
            emit(due);
        } else if (loop && length > 0.0f) {
            // Carries the overshoot into the next round: with a duration of 1, a time of 1.25
            // becomes 0.25. A step spanning several rounds still gives one burst.
            time_ = std::fmod(time_, length);
            emit(burstCount);
        } else {
            emitting_ = false;
            tail_ = 0.0f;
        }
    } else if (played_) {
        tail_ += dt;
    }
    // Every particle of the play has died by then, whatever the preset kept; the stop action
    // also waits for the systems below (a flash's smoke outlives it).
    if (played_ && !emitting_ && tail_ >= longestLifetime() && !playingBelow(transform())) runOut();
}

// Looks only at the objects below, not at t itself. A looping system there holds back the stop
// action above it until it is stopped, cleared or made inactive.
bool ParticleSystem::playingBelow(const Transform& t) {
    for (const Transform* child : t.children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        if (const auto* ps = child->gameObject().getComponent<ParticleSystem>(); ps && ps->played_) return true;
        if (playingBelow(*child)) return true;
    }
    return false;
}

void ParticleSystem::runOut() {
    // Cleared first so that the action fires once per play.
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
    // Read on every call, so a changed preset takes effect with the next emission, even in the
    // middle of a play.
    const float share = density(QualitySettings::qualityLevel());
    for (int i = 0, n = std::max(count, 0); i < n; ++i) {
        // Thinned evenly through the play: of 10 asked at 0.4, the 1st, 3rd, 6th and 8th.
        const int offered = offered_++;
        if (std::ceil(static_cast<float>(offered + 1) * share) <= std::ceil(static_cast<float>(offered) * share)) continue;
        // Beyond the store's size new particles are dropped rather than stealing live ones.
        if (count_ >= capacity_) return;
        spawnOne();
    }
}

// A small generator of the system's own (splitmix32): effects never move the game's numbers.
std::uint32_t ParticleSystem::nextRandom() {
    std::uint32_t z = (seed_ += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

// Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but never reaches 1.
float ParticleSystem::random01() { return static_cast<float>(nextRandom() >> 8) * (1.0f / 16777216.0f); }

float ParticleSystem::randomRange(Vec2 range) { return range.x + (range.y - range.x) * random01(); }

Vec3 ParticleSystem::randomInsideSphere() {
    // Draws points in the enclosing cube until one falls inside the unit sphere, which about half
    // do. The limit bounds the work; after eight misses the centre is used.
    for (int tries = 0; tries < 8; ++tries) {
        const Vec3 p{random01() * 2.0f - 1.0f, random01() * 2.0f - 1.0f, random01() * 2.0f - 1.0f};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
    return Vec3(0.0f);
}

Vec3 ParticleSystem::drawDirection() {
    if (shape == Shape::Sphere) {
        const Vec3 p = randomInsideSphere();
        const float len = glm::length(p);
        // A point too near the centre has no dependable direction, so up stands in for it.
        return len > 1e-4f ? p / len : kUp;
    }
    // Uniform over the spherical cap of the cone's half angle, around +Z.
    const float half = glm::radians(std::clamp(finiteOr(coneAngle, 0.0f), 0.0f, 180.0f));
    // Equal steps in z cover equal areas of a sphere, so drawing z evenly avoids crowding at the
    // axis. A half angle of 25 degrees draws z from about 0.906 to 1; 180 degrees covers the whole
    // sphere.
    const float z = randomRange({std::cos(half), 1.0f});
    const float phi = randomRange({0.0f, 6.2831853f});
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// Needs a free slot at count_, which emit() checks beforehand. The lifetime is kept above zero
// because currentSize() and currentColor() divide by it.
void ParticleSystem::spawnOne() {
    Particle p;
    Vec3 dir = drawDirection();
    Vec3 offset = randomInsideSphere() * std::max(0.0f, finiteOr(radius, 0.0f));
    p.lifetime = std::max(1e-3f, finiteOr(randomRange(startLifetime), 1.0f));
    p.size = std::max(0.0f, finiteOr(randomRange(startSize), 0.0f));
    const float speed = finiteOr(randomRange(startSpeed), 0.0f);
    p.angle = random01() * 6.2831853f;
    p.spin = (random01() * 2.0f - 1.0f) * glm::radians(finiteOr(spin, 0.0f));
    // World-space particles take the object's rotation and position once, at birth. Local ones
    // stay untransformed here and go through the object's matrix in worldPosition().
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
    // The clamp makes a long step stop a particle instead of reversing it: drag 2 over 0.1 s keeps
    // 0.8 of the speed, over 1 s none.
    const float keep = std::clamp(1.0f - finiteOr(drag, 0.0f) * dt, 0.0f, 1.0f);
    Vec3 fall{0.0f, -finiteOr(gravity, 0.0f) * dt, 0.0f};
    // Local-space particles fall along the world's down axis all the same.
    if (!worldSpace) fall = glm::inverse(transform().rotation()) * fall;
    const bool floor = collideFloor && worldSpace;
    const float rebound = std::clamp(finiteOr(bounce, 0.0f), 0.0f, 1.0f);
    // Survivors are packed to the front in their old order. alive never passes i, so no unread
    // particle is overwritten.
    int alive = 0;
    for (int i = 0; i < count_; ++i) {
        Particle p = particles_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + fall) * keep;
        p.position += p.velocity * dt;
        if (floor && p.position.y < floorY_) {
            // Lands: what is left of the fall comes back up, the slide is slowed, the spin too.
            p.position.y = floorY_;
            // A fall of 4 with a bounce of 0.2 rises again at 0.8. A particle below the floor but
            // already moving up loses its vertical speed.
            p.velocity = Vec3(p.velocity.x * 0.5f, std::max(0.0f, -p.velocity.y) * rebound, p.velocity.z * 0.5f);
            p.spin *= 0.5f;
        }
        particles_[static_cast<std::size_t>(alive++)] = p;
    }
    count_ = alive;
}

Vec3 ParticleSystem::worldPosition(const Particle& p) const {
    if (worldSpace) return p.position;
    return Vec3(transform().localToWorld() * Vec4(p.position, 1.0f));
}

float ParticleSystem::currentAngle(const Particle& p) const { return p.angle + p.spin * p.age; }

float ParticleSystem::currentSize(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // With endSize 3, a particle born at 0.2 measures 0.4 halfway through its life.
    return p.size * (1.0f + (finiteOr(endSize, 1.0f) - 1.0f) * t);
}

Vec4 ParticleSystem::currentColor(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Vec4 c = startColor + (endColor - startColor) * t;
    // Capped below 1 because the fade divides by the share that remains. With a hold of 0.5,
    // opacity is half faded at 0.75 of the life, while the other channels blend from birth.
    const float hold = std::clamp(finiteOr(alphaHold, 0.0f), 0.0f, 0.99f);
    if (hold > 0.0f) c.a = startColor.a + (endColor.a - startColor.a) * std::max(0.0f, t - hold) / (1.0f - hold);
    return c;
}

// The variables exist only so that their initialisers register the names at static initialisation.
// The numbers must match the enumerators in the header.
[[maybe_unused]] static const bool particleShapeNames =
    registerEnum<ParticleSystem::Shape>("ParticleShape", {{"Sphere", 0}, {"Cone", 1}});
[[maybe_unused]] static const bool particleBlendNames =
    registerEnum<ParticleSystem::Blend>("ParticleBlend", {{"Alpha", 0}, {"Additive", 1}});
[[maybe_unused]] static const bool particleLookNames =
    registerEnum<ParticleSystem::Look>("ParticleLook", {{"Soft", 0}, {"Streak", 1}, {"Shard", 2}});
[[maybe_unused]] static const bool particleStopNames =
    registerEnum<ParticleSystem::StopAction>("ParticleStopAction", {{"None", 0}, {"Disable", 1}, {"Destroy", 2}});

// The Play operation reaches the systems below this one; Stop and Clear act on this system alone.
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
        .field("alphaHold", &ParticleSystem::alphaHold)
        .field("gravity", &ParticleSystem::gravity)
        .field("drag", &ParticleSystem::drag)
        .field("shape", &ParticleSystem::shape)
        .field("coneAngle", &ParticleSystem::coneAngle)
        .field("radius", &ParticleSystem::radius)
        .field("worldSpace", &ParticleSystem::worldSpace)
        .field("blend", &ParticleSystem::blend)
        .field("stopAction", &ParticleSystem::stopAction)
        .field("look", &ParticleSystem::look)
        .field("spin", &ParticleSystem::spin)
        .field("collideFloor", &ParticleSystem::collideFloor)
        .field("floorOffset", &ParticleSystem::floorOffset)
        .field("bounce", &ParticleSystem::bounce)
        .op("Play", &ParticleSystem::play)
        .op("Stop", &ParticleSystem::stop)
        .op("Clear", &ParticleSystem::clear);
}

} // namespace engine
