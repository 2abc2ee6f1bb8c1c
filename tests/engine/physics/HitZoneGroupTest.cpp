// Colliders without a rigid body on one hierarchy of collider-bearing objects (a character's
// bones) share one body in the physics world; each must still behave as a collider of its own.
#include "PhysicsScene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

#include <algorithm>

using namespace engine;
using namespace physicstest;

namespace {

class ContactNames : public Component {
public:
    std::vector<std::string> names;
    void OnCollisionEnter(const Collision& c) override { names.push_back(c.gameObject->name()); }
};

class HitZoneGroupTest : public testsupport::EngineTest {
protected:
    // Hips with a spine and a head above it, the head on its own layer.
    struct Figure {
        GameObject* hips;
        GameObject* spine;
        GameObject* head;
    };
    Figure figure(Vec3 feet) {
        Figure f;
        f.hips = box("hips", feet + Vec3(0, 1, 0), {0.4f, 0.2f, 0.2f});
        f.spine = box("spine", feet + Vec3(0, 1.3f, 0), {0.4f, 0.4f, 0.2f}, 0, &f.hips->transform());
        f.head = sphere("head", feet + Vec3(0, 1.65f, 0), 0.12f, 8);
        f.head->transform().setParent(&f.spine->transform());
        return f;
    }
    void step(int n = 1) { tick(n, 0.02); }
};

TEST_F(HitZoneGroupTest, EachZoneAnswersRaysAndOverlapsForItselfWhereverItsBonesGo) {
    Figure f = figure({0, 0, 5});
    step();
    auto hit = Physics::raycast({0, 1.65f, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, f.head);
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_EQ(Physics::raycast({0, 1.65f, 0}, {0, 0, 1}, 100, ~Physics::layerBit(8)), std::nullopt);
    EXPECT_EQ(Physics::raycast({0, 1.3f, 0}, {0, 0, 1})->gameObject, f.spine);
    ASSERT_EQ(Physics::overlapSphere({0, 1.65f, 5}, 0.05f).size(), 1u);

    // The whole figure walks; then the head alone turns aside (an animated bone).
    f.hips->transform().setPosition({2, 1, 5});
    step();
    EXPECT_FALSE(Physics::raycast({0, 1.65f, 0}, {0, 0, 1}));
    EXPECT_EQ(Physics::raycast({2, 1.65f, 0}, {0, 0, 1})->gameObject, f.head);
    EXPECT_EQ(Physics::raycast({2, 1.0f, 0}, {0, 0, 1})->gameObject, f.hips);
    f.head->transform().setPosition({2.5f, 1.65f, 5});
    step();
    EXPECT_FALSE(Physics::raycast({2, 1.65f, 0}, {0, 0, 1})) << "nothing where the head was";
    EXPECT_EQ(Physics::raycast({2.5f, 1.65f, 0}, {0, 0, 1})->gameObject, f.head);

    // Grown to twice its size, its bones stand twice as far apart.
    f.hips->transform().setLocalScale(Vec3(2));
    step();
    EXPECT_EQ(Physics::raycast({3, 1.65f + 0.65f, 0}, {0, 0, 1})->gameObject, f.head);

    // A zone switched off leaves; the last one gone takes the body with it.
    f.head->setActive(false);
    step();
    EXPECT_FALSE(Physics::raycast({3, 2.3f, 0}, {0, 0, 1}, 100, Physics::layerBit(8)));
    destroy(f.hips);
    step();
    EXPECT_FALSE(Physics::raycast({2, 1.0f, 0}, {0, 0, 1}));
}

// A plank falling across two zones touches each of them, once, as it would lone colliders.
TEST_F(HitZoneGroupTest, ContactsAreReportedPerZone) {
    ground();
    GameObject* left = box("left", {-1, 0.5f, 0}, Vec3(1));
    box("right", {1, 0.5f, 0}, Vec3(1), 0, &left->transform());
    auto* leftLog = left->addComponent<ContactNames>();
    auto* rightLog = left->transform().child(0)->gameObject().addComponent<ContactNames>();
    GameObject* plank = box("plank", {0, 1.5f, 0}, {3, 0.2f, 0.5f});
    plank->addComponent<Rigidbody>();
    auto* plankLog = plank->addComponent<ContactNames>();
    runFor(1.5);
    EXPECT_EQ(leftLog->names, std::vector<std::string>{"plank"});
    EXPECT_EQ(rightLog->names, std::vector<std::string>{"plank"});
    std::sort(plankLog->names.begin(), plankLog->names.end());
    EXPECT_EQ(plankLog->names, (std::vector<std::string>{"left", "right"}));
    EXPECT_NEAR(plank->transform().position().y, 1.1f, 0.05f) << "rests on the two";
}

// A character walks through its own zones but not through another's.
TEST_F(HitZoneGroupTest, ACharacterIsStoppedByAnothersZonesOnly) {
    ground();
    // Zones reach `ahead` metres out of the capsule along z.
    auto character = [&](Vec3 feet, float ahead) {
        GameObject* root = GameObject::create("character");
        root->transform().setPosition(feet);
        auto* cc = root->addComponent<CharacterController>();
        cc->radius = 0.3f;
        cc->height = 1.8f;
        cc->center = {0, 0.9f, 0};
        box("chest", feet + Vec3(0, 1.3f, ahead), {0.5f, 0.5f, 0.3f}, 0, &root->transform());
        box("belly", feet + Vec3(0, 0.9f, ahead), {0.5f, 0.3f, 0.3f}, 0, &root->transform());
        return cc;
    };
    CharacterController* walker = character({0, 0, 0}, 0.35f);
    character({0, 0, 3}, -0.35f);
    step();
    for (int i = 0; i < 60; ++i) {
        walker->move({0, -0.1f, 0.05f});
        step();
    }
    // The other's zones reach back to z = 2.5; the walker's capsule stops a skin short of them.
    EXPECT_NEAR(walker->transform().position().z, 2.5f - 0.3f - 0.02f, 0.03f);
}

} // namespace
