#pragma once

#include "engine/core/Object.h"
#include "engine/runtime/MemberKey.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {

// Multicast notification with explicit subscribe and unsubscribe. Listeners run in the order they
// subscribed; changes made while it is being raised take effect for the next raise, except that a
// removed listener is never called again. A listener that is a destroyed object is skipped and
// dropped, so a forgotten unsubscribe cannot call into freed memory.
template <class... Args> class Event {
public:
    using Id = std::uint64_t;

    Id subscribe(std::function<void(Args...)> fn) { return add(std::move(fn), std::nullopt, nullptr, nullptr); }

    template <class C> Id subscribe(C* target, void (C::*member)(Args...)) {
        std::shared_ptr<detail::LifeToken> token;
        if constexpr (std::is_base_of_v<Object, C>) token = target->lifeToken();
        return add([target, member](Args... a) { (target->*member)(a...); }, MemberKey::of(member), target, std::move(token));
    }

    void unsubscribe(Id id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                listeners_.erase(it);
                return;
            }
    }

    // Removes the most recent subscription of this member on this target (like `-=`).
    template <class C> void unsubscribe(C* target, void (C::*member)(Args...)) {
        MemberKey key = MemberKey::of(member);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if ((*it)->target == target && (*it)->key && *(*it)->key == key) {
                (*it)->removed = true;
                listeners_.erase(std::next(it).base());
                return;
            }
    }

    void clear() {
        for (auto& l : listeners_) l->removed = true;
        listeners_.clear();
    }

    bool hasListeners() const { return !listeners_.empty(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) {
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l->removed) continue;
            if (l->hasToken && (!l->token || !l->token->object)) {
                unsubscribe(l->id);
                continue;
            }
            l->fn(args...);
        }
    }

private:
    struct Listener {
        Id id;
        std::function<void(Args...)> fn;
        std::optional<MemberKey> key;
        const void* target = nullptr;
        std::shared_ptr<detail::LifeToken> token;
        bool hasToken = false;
        bool removed = false;
    };

    Id add(std::function<void(Args...)> fn, std::optional<MemberKey> key, const void* target,
           std::shared_ptr<detail::LifeToken> token) {
        auto l = std::make_shared<Listener>();
        l->id = nextId_++;
        l->fn = std::move(fn);
        l->key = key;
        l->target = target;
        l->hasToken = static_cast<bool>(token);
        l->token = std::move(token);
        listeners_.push_back(l);
        return l->id;
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    Id nextId_ = 1;
};

} // namespace engine
