#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/runtime/MemberKey.h"
#include "engine/runtime/Routine.h"

#include <cstdint>
#include <type_traits>

namespace engine {

class Collider;
struct Collision;
struct TypeInfo;

// Base of every controller. The world calls the lifecycle hooks below; see docs/architecture.md
// for the order. Hooks are empty by default.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return gameObject_->transform(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics callbacks, delivered after each physics step.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

    // Delayed calls of this component's operations, in game time; they keep running while the
    // object is inactive and die with it.
    template <class C> void invoke(void (C::*op)(), float delay) { scheduleInvoke(op, delay, -1.0f); }
    template <class C> void invokeRepeating(void (C::*op)(), float delay, float rate) { scheduleInvoke(op, delay, rate); }
    template <class C> void cancelInvoke(void (C::*op)()) { cancelInvokeKey(MemberKey::of(op)); }
    template <class C> bool isInvoking(void (C::*op)()) const { return isInvokingKey(MemberKey::of(op)); }
    void cancelInvoke();
    bool isInvoking() const;

    // Timed routines owned by this component; they stop when the object is deactivated or destroyed.
    RoutineHandle startCoroutine(Routine routine);
    void stopCoroutine(RoutineHandle handle);
    void stopAllCoroutines();

    void sendMessage(std::string_view name, const Value& argument = {}) { gameObject_->sendMessage(name, argument); }

    // Reflection record of the concrete class (null for unregistered classes).
    const TypeInfo* typeInfo() const;

    // The per-frame hooks a class declares, as bits: the world calls only those. Set, before the
    // component is attached, by addComponent and the registry's factories (phaseHooksOf<T>);
    // a component made another way gets all three.
    static constexpr std::uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllHooks = 7;
    void setPhaseHooks(std::uint8_t hooks) { hooks_ = hooks; }
    std::uint64_t creationOrder() const { return order_; }
    bool started() const { return started_; }

private:
    friend class World;
    friend class GameObject;

    template <class C> void scheduleInvoke(void (C::*op)(), float delay, float rate) {
        using Op = void (C::*)();
        scheduleInvokeKey(MemberKey::of(op), delay, rate, [](Object* target, const MemberKey& key) {
            (static_cast<C*>(static_cast<Component*>(target))->*key.as<Op>())();
        });
    }
    void scheduleInvokeKey(const MemberKey& key, float delay, float rate, void (*thunk)(Object*, const MemberKey&));
    void cancelInvokeKey(const MemberKey& key);
    bool isInvokingKey(const MemberKey& key) const;

    GameObject* gameObject_ = nullptr;
    std::uint64_t order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool pendingBatch_ = false;
    std::uint8_t hooks_ = kAllHooks;
};

// The hooks of kFixedUpdateHook.. that T (or a base below Component) declares. A hook T only
// inherits from Component names a member of Component; one declared out of reach (private) counts.
template <class T> constexpr std::uint8_t phaseHooksOf() {
    using Hook = void (Component::*)();
    std::uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; }) hooks |= Component::kFixedUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) hooks |= Component::kUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; }) hooks |= Component::kLateUpdateHook;
    return hooks;
}

} // namespace engine
