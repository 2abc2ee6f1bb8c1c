#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

// A small effect emitter (muzzle flash, smoke, explosion): a burst when it starts playing, then
// `emissionRate` particles a second for `duration` seconds, each flying from the object along a
// cone or in all directions, growing or shrinking and fading from `startColor` to `endColor` over
// its life. It is stepped in Update by the scaled frame time (headless too); the desktop renderer
// draws its particles facing the camera, as soft discs, streaks along their flight or spinning
// shards. The particle store is sized once to `maxParticles` when the system wakes, so a pooled
// effect plays again and again without allocating.
//
// Particles are looks only and never touch the game's state: they draw from a generator of their
// own (not engine::Random), the quality preset thins them (density()), and a play runs out — and
// its stop action fires — a fixed time after its emission ends (the longest lifetime), however
// many particles the preset kept.
class ParticleSystem : public Component {
public:
    enum class Shape : int { Sphere = 0, Cone = 1 };
    enum class Blend : int { Alpha = 0, Additive = 1 };
    // What happens to the object once a play has run out (emission over, every particle gone):
    // Disable hands a pooled effect back to its pool, Destroy removes a one-off effect.
    enum class StopAction : int { None = 0, Disable = 1, Destroy = 2 };
    // How a particle is drawn: a soft round puff, a streak stretched along its flight (sparks,
    // droplets), or a hard-edged spinning flake (glass, debris).
    enum class Look : int { Soft = 0, Streak = 1, Shard = 2 };

    struct Particle {
        Vec3 position{0.0f}; // world space, or the object's local space without worldSpace
        Vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;  // at birth
        float angle = 0.0f; // radians, at birth
        float spin = 0.0f;  // radians per second
    };

    // The most particles one system may hold (content asking for more is clamped to it).
    static constexpr int kMaxParticles = 4096;

    float duration = 1.0f; // seconds of emission per play; also what callers wait for
    bool loop = false;
    bool playOnAwake = true; // starts on every activation
    bool useUnscaledTime = false;
    int maxParticles = 64;
    float emissionRate = 0.0f; // per second while emitting
    int burstCount = 10;       // at the start of each play (and of each loop)
    Vec2 startLifetime{0.5f, 1.0f};
    Vec2 startSpeed{1.0f, 2.0f};
    Vec2 startSize{0.1f, 0.2f};
    float endSize = 1.0f; // size multiplier reached at the end of a particle's life
    Vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float alphaHold = 0.0f; // share of a particle's life its opacity stays at startColor's (smoke)
    float gravity = 0.0f;   // downward acceleration, units per second squared
    float drag = 0.0f;      // share of the speed lost per second
    Shape shape = Shape::Cone;
    float coneAngle = 25.0f; // degrees around the object's forward axis
    float radius = 0.0f;     // particles start within this distance of the object
    bool worldSpace = true;  // particles stay where they were emitted when the object moves
    Blend blend = Blend::Additive;
    StopAction stopAction = StopAction::None;
    Look look = Look::Soft;
    float spin = 0.0f; // most degrees per second a shard turns, either way
    // World-space particles land on the height the object stood at when it played, plus
    // `floorOffset`, keeping `bounce` of their fall speed (debris, drops).
    bool collideFloor = false;
    float floorOffset = 0.0f;
    float bounce = 0.2f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Share of the authored particles the quality preset keeps (1 at the middle preset and up);
    // the first particle of a burst always shows.
    static float density(int qualityLevel);

    // Starts emitting from the beginning (the burst included), this system and the ones on the
    // objects below it; live particles stay.
    void play();
    // Stops emitting; live particles run out their lives.
    void stop();
    // Stops emitting and removes every particle.
    void clear();
    // Advances emission and particles by `dt` seconds.
    void simulate(float dt);

    bool isEmitting() const { return emitting_; }
    // Emitting or with particles left: the effect is still visible.
    bool isAlive() const { return emitting_ || count_ > 0; }
    int particleCount() const { return count_; }
    const Particle& particle(int index) const { return particles_[static_cast<std::size_t>(index)]; }
    // Seconds into the current play.
    float time() const { return time_; }
    // Where a particle is in the world, its size and colour now.
    Vec3 worldPosition(const Particle& p) const;
    float currentSize(const Particle& p) const;
    float currentAngle(const Particle& p) const; // radians
    Vec4 currentColor(const Particle& p) const;
    // Size of the particle store, fixed when the system wakes.
    int capacity() const { return capacity_; }

private:
    void reserveStore();
    void restart();
    void restartBelow(Transform& t);
    static bool playingBelow(const Transform& t);
    float longestLifetime() const;
    std::uint32_t nextRandom();
    float random01();
    float randomRange(Vec2 range);
    Vec3 randomInsideSphere();
    void emit(int count);
    void spawnOne();
    Vec3 drawDirection();
    void advanceParticles(float dt);
    void runOut();

    std::vector<Particle> particles_; // capacity_ slots; the first count_ are alive
    int count_ = 0;
    int capacity_ = 0;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f; // fractional particles owed by the emission rate
    bool emitting_ = false;
    bool played_ = false; // a play has not yet run out
    float tail_ = 0.0f;   // seconds since the emission ended
    float floorY_ = 0.0f;
    float kept_ = 0.0f; // particles the density has let through this play (fractional)
    int offered_ = 0;   // particles the content asked for this play
    std::uint32_t seed_ = 0;
};

} // namespace engine
