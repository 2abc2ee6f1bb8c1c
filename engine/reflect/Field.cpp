/*
 * Puts field kinds into words and looks up enum and struct descriptions by C++ type in one shared
 * table, which registerEnum and registerStruct fill.
 */
#include "engine/reflect/Field.h"

namespace engine {

const char* fieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Int:
        return "int";
    case FieldKind::UInt:
        return "layer mask";
    case FieldKind::Float:
        return "float";
    case FieldKind::Bool:
        return "bool";
    case FieldKind::String:
        return "string";
    case FieldKind::Enum:
        return "enum";
    case FieldKind::Vec2:
        return "vector2";
    case FieldKind::Vec3:
        return "vector3";
    case FieldKind::Vec4:
        return "vector4";
    case FieldKind::Quat:
        return "rotation";
    case FieldKind::ObjectRef:
        return "object reference";
    case FieldKind::ComponentRef:
        return "component reference";
    case FieldKind::Template:
        return "template path";
    case FieldKind::Asset:
        return "asset path";
    case FieldKind::Events:
        return "event list";
    case FieldKind::List:
        return "list";
    case FieldKind::Struct:
        return "record";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "?";
}

FieldTypes& FieldTypes::instance() {
    // Built on the first call, so registrations run from static initializers in other files find
    // it ready.
    static FieldTypes types;
    return types;
}

// The pointer stays valid as other types are added, since map nodes don't move; registering the
// same type again overwrites what it points to.
const EnumInfo* FieldTypes::findEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

// Null means unregistered: describe() gives any otherwise unmatched class the kind Struct without
// checking this table.
const StructInfo* FieldTypes::findStruct(std::type_index type) const {
    auto it = structs_.find(type);
    return it == structs_.end() ? nullptr : &it->second;
}

} // namespace engine
