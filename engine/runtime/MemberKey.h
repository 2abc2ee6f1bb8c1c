#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <typeindex>

namespace engine {

// Identity of a member function pointer, so a delayed call or a subscription can be cancelled by
// naming the same operation again (as `cancelInvoke(&Foo::Bar)`).
class MemberKey {
public:
    template <class M> static MemberKey of(M member) {
        static_assert(sizeof(M) <= 16, "member pointer too large");
        MemberKey key;
        std::memcpy(key.bytes_.data(), &member, sizeof(M));
        key.type_ = std::type_index(typeid(M));
        return key;
    }
    // The member pointer back, for the type it was made from.
    template <class M> M as() const {
        M member;
        std::memcpy(&member, bytes_.data(), sizeof(M));
        return member;
    }
    friend bool operator==(const MemberKey& a, const MemberKey& b) { return a.type_ == b.type_ && a.bytes_ == b.bytes_; }

    MemberKey() = default; // names no member

private:
    std::array<std::byte, 16> bytes_{};
    std::type_index type_ = std::type_index(typeid(void));
};

} // namespace engine
