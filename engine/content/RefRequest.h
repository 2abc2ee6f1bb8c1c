#pragma once

#include "engine/core/Value.h"
#include "engine/reflect/Field.h"

#include <optional>
#include <string>

namespace engine {

// A {"ref": "<id>"} met while reading a document, resolved once every id of the document is known.
struct RefRequest {
    enum class Want {
        Object,    // an object reference field
        Component, // a component reference field of type `field`
        Target,    // an event list target: an object or a component, which must answer `operation`
        Any,       // an event list's object argument: an object or a component
    };
    Want want = Want::Object;
    int slot = -1; // Document::refs entry to fill
    std::string id;
    std::string componentType; // optional "component": "TypeName"
    std::string pointer;       // of the reference value
    const FieldType* field = nullptr;

    // Want::Target: what the entry calls, checked against the target's operations.
    std::string operation;
    std::string operationPointer;
    std::optional<ArgKind> argument; // empty when the entry has no "arg"
    std::string argumentPointer;
};

} // namespace engine
