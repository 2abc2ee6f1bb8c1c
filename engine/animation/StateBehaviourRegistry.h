#pragma once

#include "engine/animation/StateMachineBehaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// State behaviour classes by the type name controllers use for them.
class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    static StateBehaviourRegistry& instance();

    template <class T> bool add(std::string name) {
        return addFactory(std::move(name), [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
    bool addFactory(std::string name, Factory factory);
    bool contains(std::string_view name) const;
    // Null for an unknown name.
    std::unique_ptr<StateMachineBehaviour> create(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

} // namespace engine

// Registers a state behaviour class from its own .cpp file, inside the class's namespace:
//   LONGSHOT_STATE_BEHAVIOUR(Shoot);
#define LONGSHOT_STATE_BEHAVIOUR(Type)                                                                                           \
    [[maybe_unused]] static const bool longshotStateBehaviour_##Type =                                                           \
        ::engine::StateBehaviourRegistry::instance().add<Type>(#Type)
