/*
 * Turns raw 32-bit Mersenne Twister draws into ranges, points and rotations. The static Random
 * calls all go to the current engine's generator, so they share one sequence and setSeed()
 * restarts it for every caller.
 */
#include "engine/core/Random.h"

#include "engine/runtime/Engine.h"

namespace engine {

int RandomGenerator::range(int min, int max) {
    // Returns without a draw, so an empty range does not advance the sequence.
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift maps 32 random bits onto the span without modulo bias worth measuring.
    const std::uint64_t r = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
    // r is below span, so max never comes up. For range(0, 6) a draw of 0x80000000 gives 3.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r));
}

float RandomGenerator::range(float min, float max) {
    // 24 random bits over [0, 2^24 - 1] so that both ends can come up.
    const float unit = static_cast<float>(engine_() >> 8) / 16777215.0f;
    return min + (max - min) * unit;
}

Vec3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        // Points of the cube outside the sphere are rejected, which keeps the density uniform.
        // About 52% pass, so the number of draws varies from call to call.
        Vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Quat RandomGenerator::rotation() {
    // Uniform random unit quaternion (Shoemake).
    float u1 = value(), u2 = range(0.0f, 6.2831853f), u3 = range(0.0f, 6.2831853f);
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return glm::normalize(Quat(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)));
}

int Random::range(int min, int max) { return Engine::current().random().range(min, max); }
float Random::range(float min, float max) { return Engine::current().random().range(min, max); }
float Random::value() { return Engine::current().random().value(); }
Vec3 Random::insideUnitSphere() { return Engine::current().random().insideUnitSphere(); }
Quat Random::rotation() { return Engine::current().random().rotation(); }
void Random::setSeed(std::uint32_t seed) { Engine::current().random().setSeed(seed); }

} // namespace engine
