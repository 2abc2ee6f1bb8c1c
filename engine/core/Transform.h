#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent, with ordered children.
// World values are derived on demand and cached until the object or an ancestor moves.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return toEuler(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    void setPositionAndRotation(Vec3 p, Quat q);
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }

    void translate(Vec3 delta) { setPosition(position() + delta); }
    // Rotate by Euler degrees about the local axes.
    void rotate(Vec3 eulerDegrees) { setLocalRotation(localRotation_ * fromEuler(eulerDegrees)); }
    void lookAt(Vec3 worldTarget, Vec3 up = kUp);
    void lookAt(const Transform& target) { lookAt(target.position()); }

    Transform* parent() const { return parent_; }
    // Grows with every change of the local values or of the parent: while it stands still, so
    // does the transform relative to its parent.
    std::uint64_t localVersion() const { return localVersion_; }
    // Grows whenever the world matrix may change (a change here or above). Read after
    // localToWorld(): while it stays the same, so does that matrix.
    std::uint64_t worldVersion() const { return worldVersion_; }
    Transform& root();
    // Re-parent; keepWorld keeps the world pose (as when dragging in an editor).
    void setParent(Transform* newParent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    Transform* find(std::string_view name) const;     // direct child by name; "a/b" walks down
    Transform* findDeep(std::string_view name) const; // any descendant, depth first
    bool isChildOf(const Transform& other) const;
    int siblingIndex() const;

private:
    void markDirty();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{1.0f};
    mutable bool dirty_ = true;
    std::uint64_t localVersion_ = 0;
    std::uint64_t worldVersion_ = 1;
};

} // namespace engine
