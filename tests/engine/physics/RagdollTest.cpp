/*
 * Builds a four-part ragdoll from simple shapes and joints, then simulates it twice: pushed at one
 * arm without gravity, and dropped tilted onto the ground. makeRagdoll gives the torso its
 * Rigidbody first, because the neck and limb() look that body up when they connect to it. After
 * the run the tests compare positions and use jointGap to see whether the joints held.
 */
#include "PhysicsScene.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace physicstest;

namespace {

// A small ragdoll built the way a template is: limbs with rigid bodies under the torso, each
// joined to its parent at a shoulder or neck.
struct Ragdoll {
    GameObject* torso;
    GameObject* head;
    GameObject* leftArm;
    GameObject* rightArm;

    // The order matters: the impulse test indexes its results by it, 0 torso, 1 head, 2 left arm,
    // 3 right arm.
    std::vector<GameObject*> parts() const { return {torso, head, leftArm, rightArm}; }
};

// position is in world space, while anchor is local to the limb. An anchor 0.25 along X is half
// the capsule's 0.5 height, so the joint sits at the limb's inner end.
GameObject* limb(const char* name, GameObject* parent, Vec3 position, Vec3 anchor, Vec3 axis) {
    GameObject* go = GameObject::create(name, &parent->transform());
    go->transform().setPosition(position);
    auto* capsule = go->addComponent<CapsuleCollider>();
    capsule->radius = 0.06f;
    capsule->height = 0.5f;
    capsule->direction = Axis::X;
    go->addComponent<Rigidbody>()->mass = 1;
    auto* joint = go->addComponent<CharacterJoint>();
    joint->connectedBody = parent->getComponent<Rigidbody>();
    joint->anchor = anchor;
    joint->axis = axis;
    return go;
}

Ragdoll makeRagdoll(Vec3 at) {
    Ragdoll r;
    r.torso = box("torso", at, {0.4f, 0.6f, 0.2f});
    r.torso->addComponent<Rigidbody>()->mass = 3;
    r.head = sphere("head", at + Vec3(0, 0.45f, 0), 0.12f);
    r.head->transform().setParent(&r.torso->transform());
    r.head->addComponent<Rigidbody>()->mass = 1;
    auto* neck = r.head->addComponent<CharacterJoint>();
    neck->connectedBody = r.torso->getComponent<Rigidbody>();
    neck->anchor = {0, -0.15f, 0};
    neck->axis = {0, 1, 0};
    neck->swingAxis = {1, 0, 0};
    r.leftArm = limb("leftArm", r.torso, at + Vec3(-0.47f, 0.2f, 0), {0.25f, 0, 0}, {1, 0, 0});
    r.rightArm = limb("rightArm", r.torso, at + Vec3(0.47f, 0.2f, 0), {-0.25f, 0, 0}, {1, 0, 0});
    return r;
}

// World distance between a joint's anchor on its limb and the same point as seen from the parent
// at connection time: zero while the joint holds.
class RagdollTest : public testsupport::EngineTest {
protected:
    // anchorOnParent is in the parent's local space and must be the limb's starting offset plus
    // its anchor. For the left arm that is -0.47 + 0.25 = -0.22 on X and 0.2 on Y.
    float jointGap(GameObject* limb, GameObject* parent, Vec3 anchorOnParent) {
        auto* joint = limb->getComponent<CharacterJoint>();
        return glm::length(limb->transform().transformPoint(joint->anchor) - parent->transform().transformPoint(anchorOnParent));
    }
};

TEST_F(RagdollTest, AnImpulseMovesItsLimbMostAndTheRestFollows) {
    PhysicsWorld::of(engine()).setGravity(Vec3(0));
    Ragdoll r = makeRagdoll({0, 2, 0});
    // One step brings the bodies and joints into the simulation before their state is checked and
    // the starting positions are recorded.
    tick(1, 0.02);
    for (GameObject* p : r.parts()) ASSERT_TRUE(p->getComponent<Rigidbody>()->inPhysics());
    for (GameObject* p : {r.head, r.leftArm, r.rightArm}) EXPECT_TRUE(p->getComponent<CharacterJoint>()->connected());

    std::vector<Vec3> before;
    for (GameObject* p : r.parts()) before.push_back(p->transform().position());
    r.leftArm->getComponent<Rigidbody>()->addForce({0, 0, 3}, ForceMode::Impulse);
    runFor(0.4);
    std::vector<float> moved;
    for (std::size_t i = 0; i < before.size(); ++i)
        moved.push_back(glm::length(r.parts()[i]->transform().position() - before[i]));

    EXPECT_GT(moved[2], moved[0]) << "the struck arm moves more than the torso";
    EXPECT_GT(moved[2], moved[3]) << "and more than the other arm";
    // An impulse of 3 on a total mass of 6 moves the common centre at 0.5 m/s, roughly 0.2 m in
    // 0.4 s, so 0.05 leaves a wide margin.
    EXPECT_GT(moved[0], 0.05f) << "the torso is pulled along";
    EXPECT_GT(moved[1], 0.05f) << "and the head with it";
    EXPECT_LT(jointGap(r.leftArm, r.torso, {-0.22f, 0.2f, 0}), 0.03f);
    EXPECT_LT(jointGap(r.head, r.torso, {0, 0.3f, 0}), 0.03f);
}

TEST_F(RagdollTest, DroppedRagdollHoldsTogetherAndSettlesOnTheGround) {
    ground();
    Ragdoll r = makeRagdoll({0, 1.5f, 0});
    r.torso->transform().setRotation(fromEuler({30, 0, 20}));
    runFor(4.0);
    for (GameObject* p : r.parts()) {
        SCOPED_TRACE(p->name());
        EXPECT_GT(p->transform().position().y, 0.0f);
        // A torso still standing upright would hold the head's centre at 0.3 + 0.45 = 0.75, so
        // this limit also demands that the ragdoll has fallen over.
        EXPECT_LT(p->transform().position().y, 0.5f);
        EXPECT_LT(glm::length(p->getComponent<Rigidbody>()->velocity()), 0.2f);
    }
    EXPECT_LT(jointGap(r.leftArm, r.torso, {-0.22f, 0.2f, 0}), 0.03f);
    EXPECT_LT(jointGap(r.rightArm, r.torso, {0.22f, 0.2f, 0}), 0.03f);
    EXPECT_LT(jointGap(r.head, r.torso, {0, 0.3f, 0}), 0.03f);
}

} // namespace
