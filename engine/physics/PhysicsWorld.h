#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/Engine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class btCollisionShape;
class btDiscreteDynamicsWorld;

namespace engine {

enum class BodyKind : int;
class CharacterJoint;
class Collider;
class ContactTracker;
class PhysicsBody;
class Rigidbody;

// The physics of one engine: a Bullet world built from the enabled colliders, rigid bodies and
// joints of its scene objects, stepped at the engine's fixed step. Created on first use and
// destroyed with its engine; nothing of it is global.
//
// Each step: rigid-body settings and new components are applied, static and kinematic geometry
// takes its transforms' pose, Bullet advances, dynamic bodies write their pose back, and then
// OnCollisionEnter and OnTriggerEnter are delivered.
class PhysicsWorld final : public EngineService, public FixedStepSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    static PhysicsWorld& of(Engine& engine) { return engine.service<PhysicsWorld>(); }
    static PhysicsWorld& current() { return of(Engine::current()); }

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);

    void step(float dt) override;
    // Builds what was enabled since the last step (queries and rigid bodies call it themselves).
    void flush();
    // Static and kinematic geometry takes its transforms' current pose now rather than at the
    // next step (after moving level pieces and querying in the same frame).
    void syncTransforms();

    // Direction need not be normalised; a zero direction hits nothing.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask, QueryTriggers triggers);
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                       QueryTriggers triggers);
    // Colliders that really overlap the sphere (touching is not enough), in creation order.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, unsigned layerMask, QueryTriggers triggers);

    // Character movement: solid static and kinematic geometry (other characters included)
    // outside the hierarchy of `self`. The capsule stands upright; `cylinder` excludes the caps.
    std::optional<SweepHit> sweepCapsule(float radius, float cylinder, Vec3 from, Vec3 to, const Transform& self);
    std::vector<ProbeContact> capsuleContacts(float radius, float cylinder, Vec3 at, const Transform& self);
    // What the character `self` may meet inside lo..hi, gathered once: its sweeps and probes within
    // that box test only those objects until released (one move's worth).
    void gatherAround(Vec3 lo, Vec3 hi, const Transform& self);
    void releaseGathered() { nearbySelf_ = nullptr; }

    std::size_t bodyCount() const { return bodies_.size(); }
    btDiscreteDynamicsWorld& dynamics();

    // Called by the components.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void rebuildCollider(Collider& c);
    void colliderMoved(Collider& c);
    void addRigidbody(Rigidbody& rb);
    void removeRigidbody(Rigidbody& rb);
    void addJoint(CharacterJoint& joint);
    void removeJoint(CharacterJoint& joint);

private:
    struct Bullet;

    void applyRigidSettings();
    void checkShapes();
    void syncBodies();
    void syncLone(PhysicsBody& b);
    static void applyMoveTargets(Rigidbody& rb);
    void syncKinematic(PhysicsBody& b);
    void syncGroup(PhysicsBody& b);
    bool refreshChildren(PhysicsBody& b, const Mat4& m);
    void syncDynamic(PhysicsBody& b);
    void writeBack();
    void syncFollowers();
    void connectJoints();

    void place(Collider& c, std::vector<Collider*>& loose);
    void placeLoose(const std::vector<Collider*>& loose);
    Transform* groupRootOf(const Collider& c) const;
    bool carriesCollider(const Transform& t) const;
    PhysicsBody& createGroup(Transform& root);
    void rebuildGroup(PhysicsBody& b);
    void detach(Collider& c);
    Rigidbody* ownerOf(const Collider& c) const;
    void collectColliders(const Transform& t, std::unordered_set<const Collider*>& out) const;
    bool ensureShape(Collider& c, Vec3 scale);
    void letGo(Collider& c, btCollisionShape& old);
    void createLoneBody(Collider& c, BodyKind kind, Rigidbody* owner);
    void createRigidBody(Rigidbody& rb);
    void rebuildCompound(PhysicsBody& b);
    void applySettings(PhysicsBody& b);
    void addToWorld(PhysicsBody& b);
    void removeFromWorld(PhysicsBody& b);
    void destroyBody(PhysicsBody& b);
    void releaseJoints(const PhysicsBody& b);
    void forget(std::uint64_t key);
    void orderRigidBodies();

    Engine* engine_;
    std::unique_ptr<Bullet> bt_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<PhysicsQuery> query_;
    std::unique_ptr<Nearby> nearby_;
    const Transform* nearbySelf_ = nullptr; // whose move nearby_ was gathered for
    Vec3 gravity_{0, -9.81f, 0};
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<Collider*> colliders_; // registered, in order of enabling
    std::vector<Rigidbody*> rigidbodies_;
    std::vector<CharacterJoint*> joints_;
    std::vector<PhysicsBody*> rigidOrder_;                      // rigid bodies, parents before children
    std::unordered_map<const Transform*, PhysicsBody*> groups_; // by root
    bool dirty_ = false;
    std::vector<Ref<GameObject>> ownerChanges_; // a rigid body came or went on these since the last flush
};

} // namespace engine
