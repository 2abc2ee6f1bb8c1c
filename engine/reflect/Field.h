#pragma once

#include "engine/core/Asset.h"
#include "engine/core/EventList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;

// What a designer-set field holds; the content loader reads JSON into it by kind.
enum class FieldKind {
    Int,
    UInt,
    Float,
    Bool,
    String,
    Enum,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    ObjectRef,
    ComponentRef,
    Template,
    Asset,
    Events,
    List,
    Struct
};

const char* fieldKindName(FieldKind kind);

// Type-erased description of a field's C++ type. One static instance per type.
struct FieldType {
    FieldKind kind = FieldKind::Int;
    std::type_index type = std::type_index(typeid(void)); // enum, component, asset or struct type
    const FieldType* element = nullptr;                   // List: element type
    // List access on a std::vector at an address.
    std::size_t (*size)(void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void* (*at)(void*, std::size_t) = nullptr;
    // ComponentRef: store the component if it is of the right type; false otherwise.
    bool (*setComponent)(void*, Component*) = nullptr;
    // ComponentRef: the component a field holds (null when none or destroyed). Asset: its path.
    Component* (*getComponent)(void*) = nullptr;
    const std::string* (*assetPath)(void*) = nullptr;
    // Asset: store a loaded asset if it is of the right type; false otherwise.
    bool (*setAsset)(void*, const std::string& path, std::shared_ptr<Asset>) = nullptr;
    // ComponentRef / Asset: whether a value could be stored, without a field to store it in
    // (content validation checks references before anything is built).
    bool (*acceptsComponent)(const Component*) = nullptr;
    bool (*acceptsAsset)(const Asset*) = nullptr;
};

// A named field of a component class or a registered struct.
struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    std::function<void*(void*)> address; // owner address -> member address
    // Int and Float fields (and lists of them): the values content may give, both ends included.
    // `longshot validate` refuses content outside; the game clamps it with a log line.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool bounded() const {
        return min > -std::numeric_limits<double>::infinity() || max < std::numeric_limits<double>::infinity();
    }
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
};

struct StructInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::vector<FieldInfo> fields;
};

// Enumerations and plain records that fields may hold, by C++ type.
class FieldTypes {
public:
    static FieldTypes& instance();
    void addEnum(std::type_index type, EnumInfo info) { enums_[type] = std::move(info); }
    void addStruct(std::type_index type, StructInfo info) { structs_[type] = std::move(info); }
    const EnumInfo* findEnum(std::type_index type) const;
    const StructInfo* findStruct(std::type_index type) const;

private:
    std::map<std::type_index, EnumInfo> enums_;
    std::map<std::type_index, StructInfo> structs_;
};

namespace detail {
template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type { using Element = E; };
template <class T> struct IsRef : std::false_type {};
template <class C> struct IsRef<Ref<C>> : std::true_type { using Target = C; };
template <class T> struct IsAssetRef : std::false_type {};
template <class A> struct IsAssetRef<AssetRef<A>> : std::true_type { using Target = A; };
} // namespace detail

template <class M> const FieldType& fieldTypeOf();

namespace detail {
template <class M> FieldType describe() {
    FieldType t;
    t.type = std::type_index(typeid(M));
    if constexpr (std::is_same_v<M, bool>)
        t.kind = FieldKind::Bool;
    else if constexpr (std::is_same_v<M, int>)
        t.kind = FieldKind::Int;
    else if constexpr (std::is_same_v<M, unsigned>)
        t.kind = FieldKind::UInt;
    else if constexpr (std::is_same_v<M, float>)
        t.kind = FieldKind::Float;
    else if constexpr (std::is_same_v<M, std::string>)
        t.kind = FieldKind::String;
    else if constexpr (std::is_enum_v<M>) {
        static_assert(sizeof(M) == sizeof(int), "enum fields are stored as int");
        t.kind = FieldKind::Enum;
    } else if constexpr (std::is_same_v<M, Vec2>)
        t.kind = FieldKind::Vec2;
    else if constexpr (std::is_same_v<M, Vec3>)
        t.kind = FieldKind::Vec3;
    else if constexpr (std::is_same_v<M, Vec4>)
        t.kind = FieldKind::Vec4;
    else if constexpr (std::is_same_v<M, Quat>)
        t.kind = FieldKind::Quat;
    else if constexpr (std::is_same_v<M, Ref<GameObject>>)
        t.kind = FieldKind::ObjectRef;
    else if constexpr (IsRef<M>::value) {
        using C = typename IsRef<M>::Target;
        t.kind = FieldKind::ComponentRef;
        t.type = std::type_index(typeid(C));
        t.setComponent = [](void* at, Component* c) {
            C* typed = dynamic_cast<C*>(c);
            if (c && !typed) return false;
            *static_cast<Ref<C>*>(at) = Ref<C>(typed);
            return true;
        };
        t.acceptsComponent = [](const Component* c) { return dynamic_cast<const C*>(c) != nullptr; };
        t.getComponent = [](void* at) -> Component* { return static_cast<Ref<C>*>(at)->get(); };
    } else if constexpr (std::is_same_v<M, TemplateRef>)
        t.kind = FieldKind::Template;
    else if constexpr (IsAssetRef<M>::value) {
        using A = typename IsAssetRef<M>::Target;
        t.kind = FieldKind::Asset;
        t.type = std::type_index(typeid(A));
        t.setAsset = [](void* at, const std::string& path, std::shared_ptr<Asset> asset) {
            auto typed = std::dynamic_pointer_cast<A>(asset);
            if (asset && !typed) return false;
            auto* ref = static_cast<AssetRef<A>*>(at);
            ref->path = path;
            ref->asset = std::move(typed);
            return true;
        };
        t.acceptsAsset = [](const Asset* a) { return dynamic_cast<const A*>(a) != nullptr; };
        t.assetPath = [](void* at) -> const std::string* { return &static_cast<AssetRef<A>*>(at)->path; };
    } else if constexpr (std::is_same_v<M, EventList>)
        t.kind = FieldKind::Events;
    else if constexpr (IsVector<M>::value) {
        using E = typename IsVector<M>::Element;
        t.kind = FieldKind::List;
        t.element = &fieldTypeOf<E>();
        t.size = [](void* v) { return static_cast<M*>(v)->size(); };
        t.resize = [](void* v, std::size_t n) { static_cast<M*>(v)->resize(n); };
        t.at = [](void* v, std::size_t i) -> void* { return &(*static_cast<M*>(v))[i]; };
    } else {
        static_assert(std::is_class_v<M>, "unsupported field type");
        t.kind = FieldKind::Struct; // declared with registerStruct
    }
    return t;
}
} // namespace detail

template <class M> const FieldType& fieldTypeOf() {
    static const FieldType type = detail::describe<M>();
    return type;
}

template <class Owner, class M> FieldInfo makeField(std::string name, M Owner::*member) {
    return FieldInfo{std::move(name), &fieldTypeOf<M>(),
                     [member](void* owner) -> void* { return &(static_cast<Owner*>(owner)->*member); }};
}

// Registers an enumeration's names for content ("Enemy" or 0 both work in documents).
template <class E> bool registerEnum(std::string name, std::vector<std::pair<std::string, int>> values) {
    FieldTypes::instance().addEnum(std::type_index(typeid(E)), EnumInfo{std::move(name), std::move(values)});
    return true;
}

template <class S> class StructBuilder {
public:
    explicit StructBuilder(StructInfo& info) : info_(&info) {}
    template <class M> StructBuilder& field(std::string name, M S::*member) {
        info_->fields.push_back(makeField<S>(std::move(name), member));
        return *this;
    }
    // Limits the field declared just before to [min, max].
    StructBuilder& range(double min, double max) {
        info_->fields.back().min = min;
        info_->fields.back().max = max;
        return *this;
    }

private:
    StructInfo* info_;
};

// Registers a plain record that fields may hold (as a value or in lists).
template <class S> bool registerStruct(std::string name, void (*reflect)(StructBuilder<S>&)) {
    StructInfo info{std::move(name), std::type_index(typeid(S)), {}};
    StructBuilder<S> builder(info);
    reflect(builder);
    FieldTypes::instance().addStruct(info.type, std::move(info));
    return true;
}

} // namespace engine
