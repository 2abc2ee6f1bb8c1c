/*
 * Carries objects and components from creation through waking, starting, per-frame calls and
 * destruction. A component on an active object is woken at once, or when the open batch closes;
 * once enabled it waits in pendingStart_, and the phase methods skip it until runStart has started
 * it. Destruction is queued, and flushDestroyed runs the callbacks before it frees memory.
 * Callbacks can re-enter this code, so the lifecycle flags are set before Awake, OnEnable,
 * OnDisable and Start run, and lists that may grow are walked by index.
 */
#include "engine/runtime/World.h"

#include "engine/core/Component.h"
#include "engine/runtime/Engine.h"

#include <algorithm>

namespace engine {

World::World(Engine& engine) : engine_(&engine) {}

World::~World() {
    // Tear down without callbacks: the engine is going away.
    for (auto& o : objects_) {
        for (auto& c : o->components_) c->markDestroyed();
        o->markDestroyed();
    }
    objects_.clear();
}

GameObject* World::create(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    go->sceneHandle_ = activeScene_;
    objects_.push_back(std::move(owned));
    if (parent) {
        GameObject& p = parent->gameObject();
        go->sceneHandle_ = p.sceneHandle_;
        go->persistent_ = p.persistent_;
        go->transform_.setParent(parent, false);
    }
    // Under an inactive parent the object starts inactive even if its own flag is on.
    go->activeInHierarchy_ = go->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    return go;
}

void World::beginBatch() { ++batchDepth_; }

void World::endBatch() {
    // Only the outermost close does the work; a close without an open batch is ignored.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // Taken into a local first, so callbacks that open a new batch fill batch_ without disturbing
    // this loop.
    auto batch = std::move(batch_);
    batch_.clear();
    // Every flag is cleared before the first callback, because wakeAndEnable refuses a component
    // still marked pending and one Awake may activate another object of the batch.
    for (auto& r : batch)
        if (Component* c = r.get()) c->pendingBatch_ = false;
    for (auto& r : batch)
        if (Component* c = r.get(); c && c->gameObject().activeInHierarchy()) wakeAndEnable(*c);
}

void World::onComponentAttached(Component& c) {
    c.order_ = nextOrder_++;
    components_.push_back(&c);
    if (c.hooks_ & Component::kFixedUpdateHook) fixedUpdaters_.push_back(&c);
    if (c.hooks_ & Component::kUpdateHook) updaters_.push_back(&c);
    if (c.hooks_ & Component::kLateUpdateHook) lateUpdaters_.push_back(&c);
    // Registered before waking, so a type lookup made from its own Awake already finds it.
    typesAdd(c);
    if (inBatch()) {
        c.pendingBatch_ = true;
        batch_.emplace_back(&c);
    } else if (c.gameObject().activeInHierarchy()) {
        wakeAndEnable(c);
    }
}

// Can be called repeatedly: Awake runs once in a component's life, even if the component is
// disabled, and OnEnable once per switch-on.
void World::wakeAndEnable(Component& c) {
    if (c.destroyed() || c.pendingBatch_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Tested after Awake, which may have disabled the component or deactivated its object.
    if (c.enabled_ && !c.enabledCalled_ && c.gameObject().activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.OnEnable();
        // startQueued_ prevents a second queue entry when the component is switched off and on
        // again before runStart.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.emplace_back(&c);
        }
    }
}

void World::disable(Component& c) {
    // Pairs each OnDisable with an earlier OnEnable, so a component that was never enabled, or is
    // already off, gets no callback.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
    engine_->timeScale().release(c); // a slow-motion request ends with its owner
}

void World::collectActiveSubtree(GameObject& object, std::vector<GameObject*>& out) const {
    out.push_back(&object);
    for (Transform* child : object.transform_.children()) {
        GameObject& g = child->gameObject();
        // A child switched off by its own flag hides its whole branch, which is inactive already
        // and stays so.
        if (g.activeSelf_) collectActiveSubtree(g, out);
    }
}

void World::onActiveChanged(GameObject& object) {
    Transform* parent = object.transform_.parent();
    bool shouldBeActive = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Toggling an object below an inactive parent ends here; its own flag takes effect when the
    // parent is activated.
    if (shouldBeActive == object.activeInHierarchy_) return;
    if (shouldBeActive)
        activateTree(object);
    else
        deactivateTree(object);
}

// The subtree is collected at the end of one shared list, read by index and cut off again when
// done, so pooled objects switched on and off every frame cost no allocation. Callbacks that
// switch other trees append after it (the list may move, hence the indices).
void World::activateTree(GameObject& object) {
    const std::size_t first = treeScratch_.size();
    collectActiveSubtree(object, treeScratch_);
    const std::size_t end = treeScratch_.size();
    // Flags first, so every OnEnable sees the whole subtree active.
    for (std::size_t k = first; k < end; ++k) treeScratch_[k]->activeInHierarchy_ = true;
    for (std::size_t k = first; k < end; ++k) {
        GameObject* g = treeScratch_[k];
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            if (!g->activeInHierarchy_) break; // a callback deactivated it again
            wakeAndEnable(*g->components_[i]);
        }
    }
    treeScratch_.resize(first);
}

void World::deactivateTree(GameObject& object) {
    const std::size_t first = treeScratch_.size();
    collectActiveSubtree(object, treeScratch_);
    const std::size_t end = treeScratch_.size();
    // Flags first here too, so every OnDisable sees the whole subtree inactive.
    for (std::size_t k = first; k < end; ++k) treeScratch_[k]->activeInHierarchy_ = false;
    for (std::size_t k = first; k < end; ++k) {
        GameObject* g = treeScratch_[k];
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            if (g->activeInHierarchy_) break; // a callback activated it again
            disable(c);
            // Routines stop with the object, not in disable(), so switching off just the component
            // leaves them running.
            engine_->routines().stopAll(c);
        }
    }
    treeScratch_.resize(first);
}

void World::onEnabledChanged(Component& c) {
    // On an inactive object only the flag matters; activateTree reads it later.
    if (!c.gameObject().activeInHierarchy()) return;
    if (c.enabled_)
        wakeAndEnable(c);
    else
        disable(c);
}

void World::destroy(GameObject& object, float delay) {
    if (delay > 0) {
        Ref<GameObject> target(&object);
        // When due, this calls destroy again without a delay, so the object still goes through
        // destroyQueue_ and is removed at a flush.
        engine_->scheduler().schedule(object, std::nullopt, delay, -1, [this, target] {
            if (target) destroy(*target.get());
        });
        return;
    }
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(&object);
}

void World::destroy(Component& component, float delay) {
    if (delay > 0) {
        Ref<Component> target(&component);
        engine_->scheduler().schedule(component, std::nullopt, delay, -1, [this, target] {
            if (target) destroy(*target.get());
        });
        return;
    }
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    destroyQueue_.emplace_back(&component);
}

void World::flushDestroyed() {
    // OnDestroy may queue more destruction, so rounds repeat until the queue stays empty.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : queue) {
            Object* o = r.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                destroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                destroyComponentNow(*c);
        }
    }
    if (componentsDirty_) {
        // Components first: their memory lives until their objects are erased.
        auto gone = [](Component* c) { return c == nullptr || c->destroyed(); };
        // Nulls were left by destroyComponentNow; the others are marked components whose memory is
        // still held by their objects.
        std::erase_if(components_, gone);
        for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) std::erase_if(*list, gone);
        typesDropDestroyed();
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed(); });
        componentsDirty_ = false;
    }
}

void World::typesAdd(Component& c) {
    // Only types already asked for have an entry; componentsOfType scans for a new one on first
    // use. Appending keeps creation order.
    for (auto& [type, entry] : byType_)
        if (void* t = entry.cast(&c)) entry.found.emplace_back(&c, t);
}

// Matches by pointer and runs at once, because the caller frees the component right after;
// typesDropDestroyed can wait for the flush and test the flag.
void World::typesDrop(Component& c) {
    for (auto& [type, entry] : byType_) std::erase_if(entry.found, [&](const auto& f) { return f.first == &c; });
}

void World::typesDropDestroyed() {
    for (auto& [type, entry] : byType_) std::erase_if(entry.found, [](const auto& f) { return f.first->destroyed(); });
}

void World::releaseComponent(Component& c) {
    engine_->scheduler().cancelAll(c);
    engine_->routines().stopAll(c);
    c.markDestroyed(); // runPhase skips it; flushDestroyed compacts the list

    componentsDirty_ = true;
}

void World::destroyNow(GameObject& object) {
    if (object.destroyed()) return;
    if (object.activeInHierarchy_) deactivateTree(object);
    std::vector<GameObject*> tree;
    // Unlike collectActiveSubtree, this takes inactive children too, since they are destroyed with
    // the root.
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        tree.push_back(&g);
        for (Transform* child : g.transform_.children()) collect(child->gameObject());
    };
    collect(object);
    // OnDestroy runs over the whole tree before anything is released, so a callback can still
    // reach its neighbours. Components that never woke get none.
    for (GameObject* g : tree)
        for (std::size_t i = 0; i < g->components_.size(); ++i)
            if (g->components_[i]->awoken_) g->components_[i]->OnDestroy();
    // Only the root is detached, from a parent that may survive; links inside the tree stay.
    object.transform_.setParent(nullptr, true);
    for (GameObject* g : tree) {
        for (auto& c : g->components_) releaseComponent(*c);
        engine_->scheduler().cancelAll(*g);
        g->markDestroyed();
    }
    // Needed for a tree without components, where releaseComponent never sets it.
    componentsDirty_ = true;
}

void World::destroyComponentNow(Component& c) {
    if (c.destroyed()) return;
    GameObject& owner = c.gameObject();
    disable(c);
    if (c.awoken_) c.OnDestroy();
    releaseComponent(c);
    // Entries are nulled rather than erased, so positions in the lists hold and runPhase skips the
    // gap until flushDestroyed compacts it.
    for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
        std::replace(list->begin(), list->end(), &c, static_cast<Component*>(nullptr));
    typesDrop(c);
    std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::destroyScene(int sceneHandle) {
    std::vector<GameObject*> roots;
    // Roots are gathered first because destroyNow runs callbacks that may add to objects_.
    // Children go with their root.
    for (auto& o : objects_)
        if (!o->destroyed() && o->sceneHandle_ == sceneHandle && !o->persistent_ && !o->transform_.parent())
            roots.push_back(o.get());
    for (GameObject* g : roots) destroyNow(*g);
    flushDestroyed();
}

void World::dontDestroyOnLoad(GameObject& object) {
    // The whole tree is marked from its root, because destroyScene looks at roots only and would
    // take a marked child along with an unmarked root.
    GameObject& root = object.transform_.root().gameObject();
    std::function<void(GameObject&)> mark = [&](GameObject& g) {
        g.persistent_ = true;
        g.sceneHandle_ = -1;
        for (Transform* child : g.transform_.children()) mark(child->gameObject());
    };
    mark(root);
}

void World::runStart() {
    // The size is read again each time, so components enabled by a Start call are started in this
    // same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c) continue;
        // Cleared before the test, so a component that is inactive now can be queued again when it
        // is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

template <class F> void World::runPhase(std::vector<Component*>& list, F&& call) {
    // Components added during the phase have not started, so a snapshot of the count suffices.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Checked just before each call, so a component disabled by an earlier one in the same
        // phase is skipped.
        if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_) call(*c);
    }
}

void World::runFixedUpdate() {
    runPhase(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
}
void World::runUpdate() {
    runPhase(updaters_, [](Component& c) { c.Update(); });
}
void World::runLateUpdate() {
    runPhase(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
}

GameObject* World::find(std::string_view name) const {
    // Scans in creation order, so among equal names the oldest active object is returned.
    for (const auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

} // namespace engine
