#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Engine;

// Owns every live game object and runs the component lifecycle. Components run in creation order
// within each phase, so a run is reproducible.
class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return *engine_; }

    GameObject* create(std::string name, Transform* parent = nullptr);

    // While a batch is open, new components wait; closing it wakes and enables them in creation
    // order (how a scene or a template copy comes to life as a whole).
    void beginBatch();
    void endBatch();
    bool inBatch() const { return batchDepth_ > 0; }

    // Deferred destruction: at the end of the frame. delay > 0 counts game seconds first.
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);
    void flushDestroyed();
    // Destroys every object of a scene except those kept across loads.
    void destroyScene(int sceneHandle);
    void dontDestroyOnLoad(GameObject& object);

    int activeSceneHandle() const { return activeScene_; }
    void setActiveSceneHandle(int handle) { activeScene_ = handle; }

    void runStart();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    GameObject* find(std::string_view name) const; // first active object with that name
    template <class T> std::vector<T*> findAll(bool includeInactive = false) const;
    template <class T> T* findFirst(bool includeInactive = false) const;

    // Used by GameObject and Component.
    void onComponentAttached(Component& c);
    void onActiveChanged(GameObject& object);
    void onEnabledChanged(Component& c);

private:
    void activateTree(GameObject& object);
    void deactivateTree(GameObject& object);
    void wakeAndEnable(Component& c);
    void disable(Component& c);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);
    void releaseComponent(Component& c);
    void collectActiveSubtree(GameObject& object, std::vector<GameObject*>& out) const;
    template <class F> void runPhase(std::vector<Component*>& list, F&& call);
    // Components that are a T (with the T pointer), in creation order: one scan the first time T
    // is asked for, then kept up to date as components come and go. A scan costs a cast per
    // component, and a scene that spawns or destroys something every frame would pay it each time.
    using Found = std::vector<std::pair<Component*, void*>>;
    template <class T> const Found& componentsOfType() const;
    void typesAdd(Component& c);
    void typesDrop(Component& c);
    void typesDropDestroyed();

    Engine* engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;                              // creation order; null entries are compacted away
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_; // those with each hook, likewise
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> batch_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<GameObject*> treeScratch_; // subtrees being switched on or off
    int batchDepth_ = 0;
    int activeScene_ = 0;
    std::uint64_t nextOrder_ = 1;
    bool componentsDirty_ = false;
    struct TypeEntry {
        void* (*cast)(Component*) = nullptr; // the T in c, or null
        Found found;
    };
    mutable std::unordered_map<std::type_index, TypeEntry> byType_;
};

template <class T> const World::Found& World::componentsOfType() const {
    auto [it, fresh] = byType_.try_emplace(std::type_index(typeid(T)));
    TypeEntry& entry = it->second;
    if (fresh) {
        entry.cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
        for (Component* c : components_)
            if (c)
                if (void* t = entry.cast(c)) entry.found.emplace_back(c, t);
    }
    return entry.found;
}

template <class T> std::vector<T*> World::findAll(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& [c, t] : componentsOfType<T>())
        if (includeInactive || c->gameObject().activeInHierarchy()) out.push_back(static_cast<T*>(t));
    return out;
}

template <class T> T* World::findFirst(bool includeInactive) const {
    for (const auto& [c, t] : componentsOfType<T>())
        if (includeInactive || c->gameObject().activeInHierarchy()) return static_cast<T*>(t);
    return nullptr;
}

} // namespace engine
