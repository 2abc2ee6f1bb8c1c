#pragma once
// One Bullet collision object and the colliders it stands for (internal to engine/physics).

#include "engine/core/Math.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Static: a lone collider without a rigid body (level geometry).
// Trigger: a lone trigger collider. Character: a character controller's capsule.
// Rigid: a rigid body whose compound shape holds every collider of its object and of the
// children that have no rigid body of their own.
// Group: the solid colliders without a rigid body of one hierarchy of collider-bearing objects
// (a character's hit zones), one compound that takes its root's pose; each collider still
// answers and is keyed for events on its own, as a Static one would be.
enum class BodyKind : int { Static, Trigger, Character, Rigid, Group };

// Broadphase groups: dynamic bodies meet everything solid; fixed geometry meets only dynamic
// bodies; triggers pair with nothing (they are probed by query each step).
inline constexpr int kGroupDynamic = 1;
inline constexpr int kGroupFixed = 2;
inline constexpr int kGroupTrigger = 4;

class PhysicsBody {
public:
    PhysicsBody(BodyKind kind, Rigidbody* rigidbody) : kind(kind), rigidbody(rigidbody) {}
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    BodyKind kind;
    // Rigid: the owner. Lone colliders: the rigid body they belong to but are not a shape of (a
    // trigger or a concave mesh under a rigid body), else null.
    Rigidbody* rigidbody;
    std::vector<Collider*> colliders; // Rigid: compound children in order; lone: exactly one
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Mat4> childPoses;          // compounds: each child's world matrix when last placed
    std::vector<btTransform> childLocal;   // compounds: each child's pose in the compound as placed
    std::vector<std::uint64_t> childChain; // compounds: local versions from each child up to the body, summed
    Transform* root = nullptr;             // Group: the transform it takes its pose from
    Vec3 frameScale{1, 1, 1};              // compounds: world scale of the body's transform when children were placed

    Vec3 centerOfMass{0, 0, 0};      // Rigid: body origin in the object's (rotated, unscaled) frame
    Mat4 synced{0.0f};               // transform matrix the pose was last taken from
    std::uint64_t syncedVersion = 0; // the transform's worldVersion then (lone bodies)
    Vec3 writtenPosition{0, 0, 0};   // Rigid: object pose last taken or written back
    Quat writtenRotation{1, 0, 0, 0};
    Vec3 preStepVelocity{0, 0, 0};
    bool inWorld = false;
    bool compoundDirty = true;
    // Rigid: the Rigidbody settings as last applied.
    bool kinematic = false;
    float appliedMass = 0, appliedDrag = 0, appliedAngularDrag = 0;
    bool appliedGravity = true;

    std::vector<std::uint64_t> inside; // Trigger: event keys of the bodies inside, sorted

    btRigidBody* rigid() const { return kind == BodyKind::Rigid ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    bool dynamic() const { return kind == BodyKind::Rigid && !kinematic; }
    // Holds its colliders as children of a compound shape, in `colliders` order.
    bool compoundKind() const { return kind == BodyKind::Rigid || kind == BodyKind::Group; }
    // Has a rigid body or is a character: such bodies set trigger events off.
    bool movable() const { return rigidbody != nullptr || kind == BodyKind::Character; }
    // Identity for events: one per rigid body, else one per collider object (`c`, one of this
    // body's colliders; the lone collider when omitted).
    std::uint64_t eventKey(const Collider* c = nullptr) const;
    Collider* colliderAt(int index) const; // the compound child or the lone collider
    Transform& transform() const;          // the transform the object's pose comes from

    // World pose of the Bullet object from its transform now (lone: the collider's centre).
    btTransform poseFromTransform() const;
};

inline PhysicsBody* bodyOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

} // namespace engine
