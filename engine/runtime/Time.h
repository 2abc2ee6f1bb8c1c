#pragma once

#include "engine/runtime/TimeScale.h"

#include <cstdint>

namespace engine {

// Clocks of the running engine. One TimeState per Engine; the static Time facade reads the
// current engine's, so controllers can write Time::deltaTime() as anywhere else.
struct TimeState {
    float timeScale = 1.0f; // the scale in force; written only by the engine's TimeScale
    float unscaledDelta = 0.0f;
    float delta = 0.0f;       // unscaledDelta (clamped) x timeScale
    double gameTime = 0.0;    // sum of scaled deltas
    double realTime = 0.0;    // sum of real deltas
    float fixedDelta = 0.02f; // game seconds per physics step
    double fixedAccumulator = 0.0;
    double fixedTime = 0.0;
    std::uint64_t fixedSteps = 0;
    bool inFixedStep = false;
    float maximumDelta = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;
    int targetFrameRate = -1; // -1: platform default

    // Start a frame of `realDelta` seconds: advances the frame counter and both clocks.
    void beginFrame(double realDelta);
    // Number of fixed steps due this frame (consumes them from the accumulator).
    int takeFixedSteps();
};

class Time {
public:
    static float deltaTime(); // scaled; the fixed step length inside FixedUpdate
    static float unscaledDeltaTime();
    static float timeScale();
    // The current engine's time-scale service: the mission's base and the effects' requests.
    static TimeScale& scale();
    static double time();         // scaled game time
    static double unscaledTime(); // real time since start
    static double fixedTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);
    static std::uint64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
};

} // namespace engine
