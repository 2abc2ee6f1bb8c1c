/*
 * Keeps one record per component type, found by name or by C++ type, and turns loosely typed call
 * arguments into the parameter types that operations take. Registrations made through
 * LONGSHOT_COMPONENT run during static initialisation: add() gets a record from insert() and fills
 * it through a TypeBuilder. A base class is stored only as a type index and looked up when needed,
 * so a derived class may be registered before its base.
 */
#include "engine/reflect/Registry.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
template <> int fromValue<int>(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    return 0;
}
template <> float fromValue<float>(const Value& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return 0.0f;
}
template <> bool fromValue<bool>(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    return false;
}
template <> std::string fromValue<std::string>(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}
template <> GameObject* fromValue<GameObject*>(const Value& v) {
    if (auto* r = std::get_if<Ref<Object>>(&v)) {
        // The reference may hold a component, which then stands for the object it sits on. A null
        // pointer fails both casts and ends as nullptr.
        Object* o = r->get();
        if (auto* go = dynamic_cast<GameObject*>(o)) return go;
        if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
    }
    return nullptr;
}
} // namespace detail

const OperationInfo* TypeInfo::findOperation(std::string_view op) const {
    // The walk ends at a class that names no base, or whose base is not registered.
    for (const TypeInfo* t = this; t; t = t->baseType())
        for (const OperationInfo& o : t->operations)
            if (o.name == op) return &o;
    return nullptr;
}

const FieldInfo* TypeInfo::findField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->baseType())
        for (const FieldInfo& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const TypeInfo* TypeInfo::baseType() const { return base ? Registry::instance().find(*base) : nullptr; }

Registry& Registry::instance() {
    // Built on the first call, so static initialisers in other source files can register types in
    // whatever order they run.
    static Registry registry;
    return registry;
}

TypeInfo& Registry::insert(std::string name, std::type_index type) {
    if (byName_.count(name)) log::error("component type '{}' registered twice", name);
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    // The record lives on the heap, so this reference and the pointer in byType_ still hold after
    // the unique_ptr moves into the map.
    TypeInfo& ref = *info;
    byType_[type] = &ref;
    byName_[std::move(name)] = std::move(info);
    return ref;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::all() const {
    std::vector<const TypeInfo*> out;
    // byName_ is an ordered map, so the result is sorted by name.
    for (const auto& [name, info] : byName_) out.push_back(info.get());
    return out;
}

} // namespace engine
