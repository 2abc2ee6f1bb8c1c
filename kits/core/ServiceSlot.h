#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace kits {

// The one current provider of an interface the game implements (the mission controller, the
// final camera). When the provider is also a scene object, the slot reads as empty once that
// object is destroyed, so a scene change cannot leave a dangling provider behind.
template <class T> class ServiceSlot {
public:
    T* get() const {
        if (!ptr_) return nullptr;
        if (tracked_ && (!token_ || !token_->object)) return nullptr;
        return ptr_;
    }

    void set(T* provider) {
        ptr_ = provider;
        token_.reset();
        tracked_ = false;
        if (auto* object = dynamic_cast<engine::Object*>(provider)) {
            token_ = object->lifeToken();
            tracked_ = true;
        }
    }

    // Clears the slot only if `provider` is the one installed (a later provider stays).
    void clear(T* provider) {
        if (ptr_ == provider) set(nullptr);
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<engine::detail::LifeToken> token_;
    bool tracked_ = false;
};

} // namespace kits
