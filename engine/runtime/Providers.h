#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace engine {

// The controllers and services that others reach (the single instances, the advertising and
// analytics services, hooks between kits and the game), by type, held by the engine that runs them:
// a new engine starts empty. A provider that is a scene object reads as absent once that object
// is destroyed, so a scene change cannot leave a dangling one behind. Providers installed with
// `own` belong to the registry and go with the engine; the others belong to whoever installed them.
class Providers {
public:
    template <class T> T* get() const {
        auto it = entries_.find(std::type_index(typeid(T)));
        if (it == entries_.end() || !it->second.live()) return nullptr;
        return static_cast<T*>(it->second.ptr);
    }

    // Replaces any earlier provider of T; null removes it. A provider that is a scene object lives
    // as long as that object.
    template <class T> void set(T* provider) {
        const Object* object = nullptr;
        if constexpr (std::is_polymorphic_v<T>) object = dynamic_cast<const Object*>(provider);
        place<T>(provider, object);
    }
    // A provider that lives as long as `lifetime` (a hook object held by a component).
    template <class T> void set(T* provider, const Object& lifetime) { place<T>(provider, &lifetime); }

    // Removes the provider of T only if it is `provider` (a newer one stays).
    template <class T> void clear(const T* provider) {
        auto it = entries_.find(std::type_index(typeid(T)));
        if (it != entries_.end() && it->second.ptr == static_cast<const void*>(provider)) entries_.erase(it);
    }

    // Installs a provider of T that the registry owns.
    template <class T> T& own(std::unique_ptr<T> provider) {
        T& ref = *provider;
        set<T>(provider.get());
        entries_[std::type_index(typeid(T))].owned = std::shared_ptr<T>(std::move(provider));
        return ref;
    }

    std::size_t size() const { return entries_.size(); }

private:
    template <class T> void place(T* provider, const Object* lifetime) {
        const std::type_index key(typeid(T));
        if (!provider) {
            entries_.erase(key);
            return;
        }
        Entry e;
        e.ptr = provider;
        if (lifetime) e.token = lifetime->lifeToken();
        entries_[key] = std::move(e);
    }

    struct Entry {
        void* ptr = nullptr;
        std::shared_ptr<detail::LifeToken> token; // set for scene objects
        std::shared_ptr<void> owned;
        bool live() const { return !token || token->object; }
    };
    std::unordered_map<std::type_index, Entry> entries_;
};

namespace detail {
// The current engine's registry; null when no engine runs.
Providers* currentProviders();
} // namespace detail

// The current engine's provider of T, or null.
template <class T> T* provider() {
    Providers* p = detail::currentProviders();
    return p ? p->get<T>() : nullptr;
}

// The static `instance` of a controller or service that others must reach: a handle on the
// current engine's registry, not a store of its own, so nothing outlives the engine. Reads like a
// weak reference (null when none is installed or it was destroyed); `instance = this` installs.
template <class T> class Instance {
public:
    T* get() const { return provider<T>(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    Instance& operator=(T* provider) {
        if (Providers* p = detail::currentProviders()) p->set<T>(provider);
        return *this;
    }
    // Installs a provider that lives as long as `lifetime`.
    void install(T* provider, const Object& lifetime) {
        if (Providers* p = detail::currentProviders()) p->set<T>(provider, lifetime);
    }
    // Uninstalls `provider` if it is the one installed.
    void clear(const T* provider) {
        if (Providers* p = detail::currentProviders()) p->clear<T>(provider);
    }

    friend bool operator==(const Instance& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Instance& a, std::nullptr_t) { return a.get() == nullptr; }
};

} // namespace engine
