#pragma once

#include "engine/core/Value.h"
#include "engine/reflect/Field.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T> constexpr std::uint8_t phaseHooksOf(); // Component.h

class Component;
class GameObject;
struct DocumentComponent;

// An operation callable by name: from messages, content event lists and animation events.
struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Value&)> call;
};

// Reflection record of one component class.
struct TypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::optional<std::type_index> base;
    std::function<std::unique_ptr<Component>()> create;
    // The address of this class's part of a component: what its FieldInfo::address expects.
    void* (*self)(Component*) = nullptr;
    std::vector<OperationInfo> operations;
    std::vector<FieldInfo> fields;
    // What the component's values must satisfy together, beyond each field's own type and range
    // (lists read in parallel must be as long as each other): `longshot validate` runs it on every
    // component of a document and reports each fault it adds. The loader does not, so a scene with
    // such a fault still plays and the controller copes with it at run time.
    std::function<void(const DocumentComponent&, std::vector<std::string>& faults)> contentRule;

    const OperationInfo* findOperation(std::string_view op) const; // own first, then base classes
    const FieldInfo* findField(std::string_view field) const;      // own first, then base classes
    const TypeInfo* baseType() const;
};

namespace detail {

template <class A> struct ArgTraits;
template <> struct ArgTraits<int> { static constexpr ArgKind kind = ArgKind::Int; };
template <> struct ArgTraits<float> { static constexpr ArgKind kind = ArgKind::Float; };
template <> struct ArgTraits<bool> { static constexpr ArgKind kind = ArgKind::Bool; };
template <> struct ArgTraits<std::string> { static constexpr ArgKind kind = ArgKind::String; };
template <> struct ArgTraits<GameObject*> { static constexpr ArgKind kind = ArgKind::Object; };

// Converts a call argument to the parameter type; a mismatched kind passes the type's zero value.
template <class A> A fromValue(const Value& v);
} // namespace detail

// Declares a component class: its content-visible fields and its callable operations.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    template <class B> TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        info_->base = std::type_index(typeid(B));
        return *this;
    }

    template <class R> TypeBuilder& op(std::string name, R (T::*fn)()) {
        info_->operations.push_back(
            {std::move(name), ArgKind::None, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    template <class R, class A> TypeBuilder& op(std::string name, R (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_->operations.push_back({std::move(name), detail::ArgTraits<Arg>::kind, [fn](Component& c, const Value& v) {
                                         (static_cast<T&>(c).*fn)(detail::fromValue<Arg>(v));
                                     }});
        return *this;
    }

    // A designer-set field, read from content by its kind (see engine/reflect/Field.h).
    template <class M> TypeBuilder& field(std::string name, M T::*member) {
        info_->fields.push_back(makeField<T>(std::move(name), member));
        return *this;
    }
    // Limits the number field declared just before to [min, max]: content outside is refused
    // (a volume of -1e38, a pool of two billion objects).
    TypeBuilder& range(double min, double max) {
        info_->fields.back().min = min;
        info_->fields.back().max = max;
        return *this;
    }

    TypeInfo& info() { return *info_; }

private:
    TypeInfo* info_;
};

class Registry {
public:
    static Registry& instance();

    template <class T> bool add(std::string name, void (*reflect)(TypeBuilder<T>&)) {
        TypeInfo& info = insert(std::move(name), std::type_index(typeid(T)));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = [] {
                T* made = new T();
                made->setPhaseHooks(phaseHooksOf<T>());
                return std::unique_ptr<Component>(made);
            };
        info.self = [](Component* c) -> void* { return static_cast<T*>(c); };
        TypeBuilder<T> builder(info);
        if (reflect) reflect(builder);
        return true;
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<const TypeInfo*> all() const;

private:
    TypeInfo& insert(std::string name, std::type_index type);

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

} // namespace engine

// Registers a component class from its own .cpp file, inside the class's namespace:
//   LONGSHOT_COMPONENT(Splash) { type.op("ContinueLoading", &Splash::ContinueLoading); }
#define LONGSHOT_COMPONENT(Type)                                                                                                 \
    static void longshotReflect_##Type(::engine::TypeBuilder<Type>& type);                                                       \
    [[maybe_unused]] static const bool longshotRegistered_##Type =                                                               \
        ::engine::Registry::instance().add<Type>(#Type, &longshotReflect_##Type);                                                \
    static void longshotReflect_##Type([[maybe_unused]] ::engine::TypeBuilder<Type>& type)
