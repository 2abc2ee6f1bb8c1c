/*
 * Names argument kinds and derives the kind from a Value's active alternative.
 */
#include "engine/core/Value.h"

namespace engine {

const char* argKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::None:
        return "none";
    case ArgKind::Int:
        return "int";
    case ArgKind::Float:
        return "float";
    case ArgKind::String:
        return "string";
    case ArgKind::Bool:
        return "bool";
    case ArgKind::Object:
        return "object";
    }
    return "?";
}

// ArgKind must list its entries in the order of Value's alternatives: index 3, std::string,
// becomes String.
ArgKind argKindOf(const Value& v) { return static_cast<ArgKind>(v.index()); }

} // namespace engine
