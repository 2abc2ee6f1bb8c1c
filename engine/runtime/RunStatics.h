#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace engine {

// Values that live for the whole run of the game: the game's static flags and counters and its
// static notifications. They are held by the running engine, keyed by the static that declares
// them, so a new engine (a new run, a new test) starts from the declared defaults.
class RunStatics {
public:
    template <class T, class Make> T& get(const void* key, Make&& make) {
        auto it = values_.find(key);
        if (it == values_.end()) it = values_.emplace(key, std::shared_ptr<void>(std::make_shared<T>(make()))).first;
        return *static_cast<T*>(it->second.get());
    }

private:
    std::unordered_map<const void*, std::shared_ptr<void>> values_;
};

namespace detail {
// The current engine's run statics; null when no engine runs.
RunStatics* currentRunStatics();
} // namespace detail

// A static field of the game (`GameStateManager::isGameRunning`): declared with its default, read
// and written like the value, held by the current engine. Without an engine it reads as the
// default and ignores writes.
template <class T> class RunStatic {
public:
    RunStatic(T initial = T{}) : initial_(std::move(initial)) {}
    RunStatic(const RunStatic&) = delete;

    const T& get() const {
        RunStatics* s = detail::currentRunStatics();
        return s ? slot(*s) : initial_;
    }
    operator T() const { return get(); }

    RunStatic& operator=(T value) {
        if (RunStatics* s = detail::currentRunStatics()) slot(*s) = std::move(value);
        return *this;
    }
    RunStatic& operator=(const RunStatic&) = delete;
    RunStatic& operator++() { return *this = get() + 1; }

private:
    T& slot(RunStatics& s) const {
        return s.get<T>(this, [this] { return initial_; });
    }
    T initial_;
};

// A static notification (`EnemyManager::onEnemyDead`): an Event held by the current engine, so
// listeners of one run never hear another. Listeners still unsubscribe on deactivation.
template <class... Args> class RunEvent {
public:
    using Id = typename Event<Args...>::Id;
    RunEvent() = default;
    RunEvent(const RunEvent&) = delete;
    RunEvent& operator=(const RunEvent&) = delete;

    // Without an engine nothing is subscribed (id 0).
    Id subscribe(std::function<void(Args...)> fn) {
        Event<Args...>* e = find();
        return e ? e->subscribe(std::move(fn)) : 0;
    }
    template <class C> Id subscribe(C* target, void (C::*member)(Args...)) {
        Event<Args...>* e = find();
        return e ? e->subscribe(target, member) : 0;
    }
    void unsubscribe(Id id) {
        if (Event<Args...>* e = find()) e->unsubscribe(id);
    }
    template <class C> void unsubscribe(C* target, void (C::*member)(Args...)) {
        if (Event<Args...>* e = find()) e->unsubscribe(target, member);
    }
    void clear() {
        if (Event<Args...>* e = find()) e->clear();
    }
    bool hasListeners() const {
        const Event<Args...>* e = find();
        return e && e->hasListeners();
    }
    std::size_t listenerCount() const {
        const Event<Args...>* e = find();
        return e ? e->listenerCount() : 0;
    }
    void invoke(Args... args) {
        if (Event<Args...>* e = find()) e->invoke(args...);
    }

private:
    Event<Args...>* find() const {
        RunStatics* s = detail::currentRunStatics();
        return s ? &s->get<Event<Args...>>(this, [] { return Event<Args...>{}; }) : nullptr;
    }
};

} // namespace engine
