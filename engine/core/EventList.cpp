/*
 * Runs an event list by looking up operations by name when it is raised: components go through
 * their reflection record, game objects through a small built-in set. A missing operation is
 * logged and the remaining calls still run.
 */
#include "engine/core/EventList.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"

namespace engine {

bool invokeGameObjectOperation(GameObject& target, const std::string& operation, const Value& argument) {
    if (operation == "SetActive") {
        // An argument that holds no bool counts as false, so the object is deactivated.
        const bool* on = std::get_if<bool>(&argument);
        target.setActive(on ? *on : false);
        return true;
    }
    return false;
}

// Must list the same names as invokeGameObjectOperation.
std::optional<ArgKind> gameObjectOperationArgument(std::string_view operation) {
    if (operation == "SetActive") return ArgKind::Bool;
    return std::nullopt;
}

void EventList::invoke() const {
    // Copies: a call may change this list (a listener that removes all listeners, say).
    const auto entries_ = entries;
    const auto listeners = listeners_;
    for (const Entry& e : entries_) {
        // Resolved at the entry's own turn, so a target destroyed by an earlier entry is skipped.
        Object* target = e.target.get();
        if (!target) continue;
        if (auto* c = dynamic_cast<Component*>(target)) {
            const TypeInfo* type = c->typeInfo();
            const OperationInfo* op = type ? type->findOperation(e.operation) : nullptr;
            if (op)
                op->call(*c, e.argument);
            else
                log::warn("event list: {} has no operation '{}'", type ? type->name : "component", e.operation);
        } else if (auto* go = dynamic_cast<GameObject*>(target)) {
            if (!invokeGameObjectOperation(*go, e.operation, e.argument))
                log::warn("event list: object '{}' has no operation '{}'", go->name(), e.operation);
        }
    }
    for (const auto& fn : listeners) fn();
}

} // namespace engine
