/*
 * Maps behaviour names to factories, so that a behaviour can be created from its name alone; an
 * unknown name gives null.
 */
#include "engine/animation/StateBehaviourRegistry.h"

#include "engine/core/Log.h"

namespace engine {

StateBehaviourRegistry& StateBehaviourRegistry::instance() {
    static StateBehaviourRegistry registry;
    return registry;
}

// A repeated name is logged and the later factory wins. The constant true lets a static variable's
// initialiser do the registering.
bool StateBehaviourRegistry::addFactory(std::string name, Factory factory) {
    if (factories_.count(name)) log::error("state behaviour '{}' registered twice", name);
    factories_[std::move(name)] = std::move(factory);
    return true;
}

bool StateBehaviourRegistry::contains(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::create(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

} // namespace engine
