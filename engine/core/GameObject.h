#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class World;
template <class T> constexpr std::uint8_t phaseHooksOf(); // Component.h

// A named node of a scene: active flag, layer, tag, transform and an ordered list of components.
// Created and destroyed through the World (GameObject::create, engine::destroy).
class GameObject final : public Object {
public:
    // New active object in the active scene, optionally under a parent.
    static GameObject* create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Scene the object belongs to (the handle of SceneManager's scene record).
    int sceneHandle() const { return sceneHandle_; }
    bool keptAcrossLoads() const { return persistent_; }

    template <class T, class... Args> T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        owned->setPhaseHooks(phaseHooksOf<T>());
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    Component* attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    // Self first, then ancestors.
    template <class T> T* getComponentInParent(bool includeInactive = false) const;
    // Self first, then descendants depth first.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

    // Calls the operation named `name` on every component of this object that registered one.
    // No receiver is not an error. Inactive objects receive nothing.
    void sendMessage(std::string_view name, const Value& argument = {});

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);

    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool destroyQueued_ = false;
    int sceneHandle_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine

#include "engine/core/GameObject.inl"
