#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every reference to it; cleared when the object is destroyed.
struct LifeToken {
    Object* object = nullptr;
};
} // namespace detail

// Base of everything that lives in a scene (game objects and components). Objects are never
// copied; other code holds them through Ref<T>, which reads as null once the object is destroyed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<detail::LifeToken>& lifeToken() const { return token_; }
    std::uint64_t instanceId() const { return id_; }
    bool destroyed() const { return token_->object == nullptr; }

protected:
    // Called by the world when the object leaves the scene, before its memory is released.
    void markDestroyed() { token_->object = nullptr; }
    friend class World;

private:
    std::shared_ptr<detail::LifeToken> token_;
    std::uint64_t id_;
};

// Weak reference to an Object or a class derived from it. A destroyed target compares equal to
// null, so "does it still exist" checks are plain null tests.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : token_(target ? target->lifeToken() : nullptr), ptr_(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : token_(other.token()), ptr_(other.get()) {}

    T* get() const { return token_ && token_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    const std::shared_ptr<detail::LifeToken>& token() const { return token_; }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<detail::LifeToken> token_;
    T* ptr_ = nullptr;
};

// Checked downcast of a reference (null when the target is not a T).
template <class T, class U> Ref<T> refCast(const Ref<U>& r) { return Ref<T>(dynamic_cast<T*>(r.get())); }

} // namespace engine
