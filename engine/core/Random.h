#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <random>

namespace engine {

// The game's one random generator. The same seed and the same calls give the same numbers.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) { setSeed(seed); }
    void setSeed(std::uint32_t seed) { engine_.seed(seed); }

    // Integer in [min, max): the upper bound is excluded; returns min when max <= min.
    int range(int min, int max);
    // Float in [min, max]: both bounds included.
    float range(float min, float max);
    float value() { return range(0.0f, 1.0f); }
    Vec3 insideUnitSphere();
    Quat rotation();

private:
    std::mt19937 engine_;
};

// Static facade over the current engine's generator.
class Random {
public:
    static int range(int min, int max);
    static float range(float min, float max);
    static float value();
    static Vec3 insideUnitSphere();
    static Quat rotation();
    static void setSeed(std::uint32_t seed);
};

} // namespace engine
