#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// One entry of the build list: a scene name and how to populate it.
struct SceneDefinition {
    std::string name;
    std::function<void(World&)> build;
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool valid() const { return buildIndex >= 0; }
};

// Handle of an asynchronous scene load. Progress climbs to exactly 0.9 while loading; the switch
// happens at the end of a frame once the load has spent a whole frame ready and activation is
// allowed.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int buildIndex_ = -1;
    std::size_t step_ = 0;
    int framesReady_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(&world) {}

    void setBuildList(std::vector<SceneDefinition> scenes);
    const std::vector<SceneDefinition>& buildList() const { return scenes_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(scenes_.size()); }
    int buildIndexOf(std::string_view name) const; // -1 when absent

    const SceneInfo& activeScene() const { return active_; }

    // Immediate load: the switch happens at the end of this frame. Unknown scenes are logged
    // and ignored.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    // Asynchronous load; null for an unknown scene.
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);

    // Progress values an asynchronous load reports, one per frame, before it is ready (last
    // value 0.9). Tests set other sequences, e.g. to jump straight from 0.5 to done.
    void setLoadSteps(std::vector<float> steps);

    // Engine hooks: advance loads at the start of a frame; switch scenes at its end.
    void advanceLoads();
    void switchIfRequested();
    // Load a scene right now (start-up, tests). Returns false for an unknown index.
    bool loadImmediately(int buildIndex);

    // Called after every switch with the new active scene.
    std::function<void(const SceneInfo&)> onSceneLoaded;

private:
    void activate(int buildIndex);

    World* world_;
    std::vector<SceneDefinition> scenes_;
    SceneInfo active_;
    int nextHandle_ = 1;
    int requested_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    std::vector<float> loadSteps_{0.3f, 0.6f, 0.9f};
};

} // namespace engine
