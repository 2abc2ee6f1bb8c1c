/*
 * Runs the game frame by frame and keeps track of which engine is current. A new engine goes on
 * top of a stack shared by the process, and destroying one hands the role to the newest left. tick
 * takes input, scene loads, physics steps, updates, delayed calls and routines in a fixed order,
 * with destruction and scene switches at the end.
 */
#include "engine/runtime/Engine.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {
Engine* currentEngine = nullptr;
std::vector<Engine*> engineStack; // the newest live engine is current
} // namespace

namespace detail {
// With no engine these give 0 or null, whereas Engine::current() aborts.
std::uint64_t currentFrame() { return currentEngine ? currentEngine->time().frameCount : 0; }
std::uint64_t currentFixedStep() { return currentEngine ? currentEngine->time().fixedSteps : 0; }
double currentGameTime() { return currentEngine ? currentEngine->time().gameTime : 0; }
double currentRealTime() { return currentEngine ? currentEngine->time().realTime : 0; }
Providers* currentProviders() { return currentEngine ? &currentEngine->providers() : nullptr; }
RunStatics* currentRunStatics() { return currentEngine ? &currentEngine->runStatics() : nullptr; }
} // namespace detail

Engine::Engine(EngineConfig config)
    : random_(config.seed), prefs_(config.prefs ? std::move(config.prefs) : makeMemoryPreferenceStore()),
      platform_(config.platform ? std::move(config.platform) : std::make_unique<NullPlatform>()),
      audio_(config.audio ? std::move(config.audio) : std::make_unique<NullAudioBackend>()), world_(*this), scenes_(world_) {
    // Reached once the members are built, so while they are constructed the previous engine, if
    // any, is still current.
    engineStack.push_back(this);
    currentEngine = this;
}

Engine::~Engine() {
    // Routine frames and delayed calls may refer to components: drop them before the objects.
    routines_.clear();
    scheduler_.clear();
    // Erasing by value lets engines be destroyed in any order. The members, the world among them,
    // go after this body has run, when this engine is no longer current.
    std::erase(engineStack, this);
    currentEngine = engineStack.empty() ? nullptr : engineStack.back();
}

Engine& Engine::current() {
    if (!currentEngine) {
        log::error("no engine is running");
        std::abort();
    }
    return *currentEngine;
}

bool Engine::hasCurrent() { return currentEngine != nullptr; }

bool Engine::start(int buildIndex) {
    // What the first scene does as it wakes is the game's own doing, as in a frame.
    input_.setInFrame(true);
    const bool loaded = scenes_.loadImmediately(buildIndex);
    // Cleared before the result is checked, so a failed load doesn't leave the input in its
    // in-frame state.
    input_.setInFrame(false);
    if (!loaded) {
        log::error("cannot start: the build list has no scene {}", buildIndex);
        return false;
    }
    return true;
}

// The pointer isn't owned: a system must be removed before it dies. Added twice it is stepped
// twice, and one removal drops both entries.
void Engine::addFixedStepSystem(FixedStepSystem* system) { fixedSystems_.push_back(system); }
void Engine::removeFixedStepSystem(FixedStepSystem* system) { std::erase(fixedSystems_, system); }

void Engine::tick(double realDelta) {
    time_.beginFrame(realDelta);
    input_.beginFrame();
    input_.setInFrame(true);
    scenes_.advanceLoads();
    world_.runStart();
    runFixedSteps();
    world_.runStart(); // objects created during the physics steps
    for (auto& hook : beforeUpdate) hook();
    world_.runUpdate();
    scheduler_.runDue(time_);
    routines_.resumeFrame(time_);
    world_.runLateUpdate();
    // Destroyed objects are flushed once the update phases are over, and before a scene switch.
    world_.flushDestroyed();
    scenes_.switchIfRequested();
    input_.setInFrame(false);
}

void Engine::runFixedSteps() {
    // The count may be 0 or several, so a frame can pass without a physics step.
    const int steps = time_.takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        time_.inFixedStep = true;
        time_.fixedTime += time_.fixedDelta;
        ++time_.fixedSteps;
        world_.runFixedUpdate();
        // Systems step after the components' FixedUpdate and before the hooks. Don't add or remove
        // one from inside a step, as the loop walks the vector itself.
        for (FixedStepSystem* system : fixedSystems_) system->step(time_.fixedDelta);
        for (auto& hook : afterFixedStep) hook();
        // Routines resume with the flag already cleared, but still once per step.
        time_.inFixedStep = false;
        routines_.resumeFixedStep(time_);
    }
}

// Null is ignored here and in the two functions below; anything else needs a running engine.
void destroy(GameObject* object, float delay) {
    if (object) Engine::current().world().destroy(*object, delay);
}
void destroy(Component* component, float delay) {
    if (component) Engine::current().world().destroy(*component, delay);
}
void dontDestroyOnLoad(GameObject* object) {
    if (object) Engine::current().world().dontDestroyOnLoad(*object);
}

} // namespace engine
