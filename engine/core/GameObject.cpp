/*
 * Passes creation, activation and attachment on to the world, and delivers messages to the
 * object's own components by operation name.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace engine {

GameObject* GameObject::create(std::string name, Transform* parent) {
    return Engine::current().world().create(std::move(name), parent);
}

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

// Clamps to 0..31: -3 becomes 0, 40 becomes 31.
void GameObject::setLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->onActiveChanged(*this);
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The back pointer and ownership are set before the world is told, so it sees a fully attached
    // component.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    world_->onComponentAttached(*raw);
    return raw;
}

void GameObject::sendMessage(std::string_view name, const Value& argument) {
    if (!activeInHierarchy_) return;
    // Indexed, with the size read anew, because an operation may attach a component and reallocate
    // the vector; the newcomer gets the message too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        const TypeInfo* type = c->typeInfo();
        if (!type) continue;
        if (const OperationInfo* op = type->findOperation(name)) op->call(*c, argument);
    }
}

} // namespace engine
