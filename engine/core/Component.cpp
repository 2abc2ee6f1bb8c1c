/*
 * Forwards a component's enable changes, delayed calls and routines to the current engine's world,
 * scheduler and routine runner, passing the component itself as their owner. Those calls therefore
 * need a current engine.
 */
#include "engine/core/Component.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace engine {

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment there is no object, so the flag is just stored and the world hears
    // nothing.
    if (gameObject_) Engine::current().world().onEnabledChanged(*this);
}

void Component::scheduleInvokeKey(const MemberKey& key, float delay, float rate, void (*thunk)(Object*, const MemberKey&)) {
    Engine::current().scheduler().scheduleMember(*this, key, delay, rate, thunk);
}

void Component::cancelInvokeKey(const MemberKey& key) { Engine::current().scheduler().cancel(*this, key); }
bool Component::isInvokingKey(const MemberKey& key) const { return Engine::current().scheduler().pending(*this, key); }
void Component::cancelInvoke() { Engine::current().scheduler().cancelAll(*this); }
bool Component::isInvoking() const { return Engine::current().scheduler().pendingAny(*this); }

RoutineHandle Component::startCoroutine(Routine routine) {
    // As on any engine of this kind, an inactive object cannot start routines.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return {};
    return Engine::current().routines().start(*this, std::move(routine));
}

void Component::stopCoroutine(RoutineHandle handle) { Engine::current().routines().stop(handle); }
void Component::stopAllCoroutines() { Engine::current().routines().stopAll(*this); }

// typeid on a polymorphic object gives its dynamic class, so a call through Component still finds
// the concrete record. Inside a base constructor it would give that base.
const TypeInfo* Component::typeInfo() const { return Registry::instance().find(typeid(*this)); }

} // namespace engine
