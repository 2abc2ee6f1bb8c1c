/*
 * Advances the real and game clocks once per frame and turns game time into fixed physics steps.
 * beginFrame fills the accumulator that takeFixedSteps then spends, and the static Time calls read
 * or change the current engine's state.
 */
#include "engine/runtime/Time.h"

#include "engine/runtime/Engine.h"

#include <algorithm>

namespace engine {

void TimeState::beginFrame(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    ++frameCount;
    realTime += realDelta;
    unscaledDelta = static_cast<float>(realDelta);
    // Real time keeps the full delta, game time the clamped one: with the default maximumDelta, a
    // 2 s stall at scale 0.5 adds 2 to realTime but only about 0.167 to gameTime.
    float clamped = std::min(unscaledDelta, maximumDelta);
    delta = clamped * timeScale;
    gameTime += static_cast<double>(clamped) * timeScale;
    fixedAccumulator += static_cast<double>(clamped) * timeScale;
}

int TimeState::takeFixedSteps() {
    int steps = 0;
    // Bounded so a long stall cannot start a spiral of physics catch-up.
    const int maxSteps = std::max(1, static_cast<int>(maximumDelta / fixedDelta) + 1);
    while (fixedAccumulator >= fixedDelta && steps < maxSteps) {
        fixedAccumulator -= fixedDelta;
        ++steps;
    }
    // At the cap, the backlog is cut to one step at most. With the default values and timeScale 2,
    // a clamped frame brings about 0.667 s: 17 steps use 0.34 and the remaining 0.327 becomes
    // 0.02.
    if (steps == maxSteps) fixedAccumulator = std::min<double>(fixedAccumulator, fixedDelta);
    return steps;
}

namespace {
TimeState& state() { return Engine::current().time(); }
} // namespace

float Time::deltaTime() {
    const TimeState& t = state();
    return t.inFixedStep ? t.fixedDelta : t.delta;
}
float Time::unscaledDeltaTime() { return state().unscaledDelta; }
float Time::timeScale() { return state().timeScale; }
TimeScale& Time::scale() { return Engine::current().timeScale(); }
double Time::time() { return state().gameTime; }
double Time::unscaledTime() { return state().realTime; }
double Time::fixedTime() { return state().fixedTime; }
float Time::fixedDeltaTime() { return state().fixedDelta; }
// The floor keeps the division in takeFixedSteps finite and its loop advancing.
void Time::setFixedDeltaTime(float step) { state().fixedDelta = std::max(0.0001f, step); }
std::uint64_t Time::frameCount() { return state().frameCount; }
int Time::targetFrameRate() { return state().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }

} // namespace engine
