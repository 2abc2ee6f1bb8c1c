#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Random.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Providers.h"
#include "engine/runtime/RoutineRunner.h"
#include "engine/runtime/RunStatics.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Settings.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TimeScale.h"
#include "engine/runtime/World.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Something advanced once per physics step (the physics world, fixed-step kits).
class FixedStepSystem {
public:
    virtual ~FixedStepSystem() = default;
    virtual void step(float dt) = 0;
};

// A subsystem attached to an engine on first use (the physics world). Services are destroyed after
// every scene object of their engine, so components may still reach them while being torn down.
class EngineService {
public:
    virtual ~EngineService() = default;
};

struct EngineConfig {
    std::uint32_t seed = 0;
    std::unique_ptr<PreferenceStore> prefs; // memory store when null
    std::unique_ptr<Platform> platform;     // NullPlatform when null
    std::unique_ptr<AudioBackend> audio;    // NullAudioBackend when null
};

// The running game: clocks, objects, scheduler, routines, scenes, random numbers, profile store,
// platform, the registry of providers and the run's static values. Exactly one engine is current at
// a time (the newest); controllers reach it through the static facades (Time, Random, Prefs, the
// `instance` handles) or Engine::current(). Everything a run changes lives here, so a new engine
// starts from nothing.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    // Loads build index 0 (or `buildIndex`) before the first frame.
    bool start(int buildIndex = 0);
    // One frame of `realDelta` seconds. See docs/architecture.md for the phase order.
    void tick(double realDelta);

    TimeState& time() { return time_; }
    TimeScale& timeScale() { return timeScale_; }
    World& world() { return world_; }
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    RandomGenerator& random() { return random_; }
    PreferenceStore& prefs() { return *prefs_; }
    Platform& platform() { return *platform_; }
    AudioBackend& audio() { return *audio_; }
    Settings& settings() { return settings_; }
    VirtualInput& input() { return input_; }
    Providers& providers() { return providers_; }
    RunStatics& runStatics() { return runStatics_; }

    void addFixedStepSystem(FixedStepSystem* system);
    void removeFixedStepSystem(FixedStepSystem* system);
    // Hooks run once per physics step after the systems (contact and trigger callbacks).
    std::vector<std::function<void()>> afterFixedStep;
    // Hooks run once a frame after the input is read and before any Update (the back key's route).
    std::vector<std::function<void()>> beforeUpdate;

    // The engine's service of type T, made with T(Engine&) on first use. Services are the engine's
    // own subsystems; what the game installs for others to reach goes in providers().
    template <class T> T& service() {
        if (T* found = findService<T>()) return *found;
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        services_.emplace_back(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T> T* findService() const {
        for (const auto& [type, s] : services_)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
        return nullptr;
    }

private:
    void runFixedSteps();

    // Declared first so that they outlive the world: services unregister their systems on the way out.
    std::vector<FixedStepSystem*> fixedSystems_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
    // Outlive the world too: components reach providers and run statics while being torn down.
    Providers providers_;
    RunStatics runStatics_;

    TimeState time_;
    TimeScale timeScale_{time_};
    RandomGenerator random_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<AudioBackend> audio_; // outlives the world, whose sources talk to it
    Settings settings_;
    VirtualInput input_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    World world_;
    SceneManager scenes_;
};

template <class T> T* findObjectOfType(bool includeInactive = false) {
    return Engine::current().world().findFirst<T>(includeInactive);
}
template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    return Engine::current().world().findAll<T>(includeInactive);
}
void destroy(GameObject* object, float delay = 0);
void destroy(Component* component, float delay = 0);
void dontDestroyOnLoad(GameObject* object);

} // namespace engine
