#pragma once

#include "engine/core/Object.h"

#include <string>
#include <variant>

namespace engine {

// Argument of an operation called by name (messages, content event lists, animation events).
using Value = std::variant<std::monostate, int, float, std::string, bool, Ref<Object>>;

enum class ArgKind { None, Int, Float, String, Bool, Object };

const char* argKindName(ArgKind kind);
ArgKind argKindOf(const Value& v);

} // namespace engine
