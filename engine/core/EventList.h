#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A scene-configured list of calls (a button's on-click, a path's end-of-path hooks, a
// character's reactions): each entry names a target object or component, an operation
// registered on it and an optional argument. Code may add listeners at run time as well.
class EventList {
public:
    struct Entry {
        Ref<Object> target; // a GameObject or a Component
        std::string operation;
        Value argument;
    };

    std::vector<Entry> entries;

    void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    // Removes listeners added at run time; the configured entries stay.
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    bool empty() const { return entries.empty() && listeners_.empty(); }

    // Runs the configured entries in order, then the run-time listeners. Entries whose target is
    // gone or lacks the operation are skipped.
    void invoke() const;

private:
    std::vector<std::function<void()>> listeners_;
};

// Operations every GameObject answers to in event lists ("SetActive" with a bool).
bool invokeGameObjectOperation(class GameObject& target, const std::string& operation, const Value& argument);
// The argument kind of a GameObject operation; empty when GameObject has no such operation.
std::optional<ArgKind> gameObjectOperationArgument(std::string_view operation);

} // namespace engine
