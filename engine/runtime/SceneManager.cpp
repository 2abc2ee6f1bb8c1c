/*
 * Queues scene changes and carries them out at one point in the frame. loadScene only stores an
 * index and loadSceneAsync adds an operation to loads_; advanceLoads moves those operations
 * through the progress steps, and switchIfRequested picks at most one target and has activate
 * replace the old scene. advanceLoads must run once per frame, since it counts frames by its
 * calls.
 */
#include "engine/runtime/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/runtime/World.h"

#include <algorithm>

namespace engine {

void SceneManager::setBuildList(std::vector<SceneDefinition> scenes) { scenes_ = std::move(scenes); }

int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::loadScene(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        log::error("cannot load scene '{}': it is not in the build list", name);
        return;
    }
    loadScene(index);
}

void SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        log::error("cannot load scene with build index {}: the build list has {} scenes", buildIndex, scenes_.size());
        return;
    }
    // A later request before the switch overwrites this one.
    requested_ = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        log::error("cannot load scene '{}': it is not in the build list", name);
        return nullptr;
    }
    return loadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        log::error("cannot load scene with build index {}: the build list has {} scenes", buildIndex, scenes_.size());
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    loads_.push_back(op);
    return op;
}

void SceneManager::setLoadSteps(std::vector<float> steps) {
    if (steps.empty()) steps = {0.9f};
    loadSteps_ = std::move(steps);
}

void SceneManager::advanceLoads() {
    for (auto& op : loads_) {
        if (op->done_) continue;
        // With the default steps, calls 1 to 3 report 0.3, 0.6 and 0.9, and call 4 raises
        // framesReady_ to 1, which permits the switch. Progress then stays at 0.9 until activation
        // is allowed.
        if (op->step_ < loadSteps_.size())
            op->progress_ = loadSteps_[op->step_++];
        else
            ++op->framesReady_;
    }
}

void SceneManager::switchIfRequested() {
    // A ready asynchronous load takes precedence over a plain loadScene request; among several
    // ready ones the earliest added wins.
    int target = requested_;
    std::shared_ptr<AsyncOperation> finished;
    for (auto& op : loads_) {
        // One whole frame at the last progress value first, so a 100% display gets drawn.
        bool ready = op->framesReady_ > 0;
        if (!op->done_ && ready && op->allowSceneActivation) {
            finished = op;
            target = op->buildIndex_;
            break;
        }
    }
    if (target < 0) return;
    // Requests and loads are reset before activate, so a scene change asked for while the new
    // scene is being built is kept for the next call.
    requested_ = -1;
    if (finished) {
        finished->progress_ = 1.0f;
        finished->done_ = true;
    }
    // Loads still pending were asked for by the scene that is going away.
    loads_.clear();
    activate(target);
}

bool SceneManager::loadImmediately(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return false;
    activate(buildIndex);
    return true;
}

void SceneManager::activate(int buildIndex) {
    // Handle 0 means no scene has been loaded yet. Reloading the same scene still destroys it and
    // gives it a new handle.
    const int old = active_.handle;
    if (old != 0) world_->destroyScene(old);
    active_ = SceneInfo{scenes_[buildIndex].name, buildIndex, nextHandle_++};
    world_->setActiveSceneHandle(active_.handle);
    log::info("scene '{}' loaded (build index {})", active_.name, buildIndex);
    world_->beginBatch();
    if (scenes_[buildIndex].build) scenes_[buildIndex].build(*world_);
    world_->endBatch();
    if (onSceneLoaded) onSceneLoaded(active_);
}

} // namespace engine
