#include "engine/physics/CharacterController.h"

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace physicstest;

namespace {

constexpr float kDt = 1.0f / 30.0f;
constexpr float kRadius = 0.5f;

// A wandering enemy's loop: every frame a horizontal step plus gravity.
class CharacterControllerTest : public testsupport::EngineTest {
protected:
    CharacterController* makeCharacter(Vec3 feet) {
        GameObject* go = GameObject::create("enemy");
        go->transform().setPosition(feet);
        auto* cc = go->addComponent<CharacterController>();
        cc->radius = kRadius;
        cc->height = 2.0f;
        cc->center = {0, 1, 0};
        // Its own hit zones must not get in its way.
        box("hitzone", feet + Vec3(0, 1, 0), Vec3(0.6f), 0, &go->transform());
        return cc;
    }
    void walk(CharacterController* cc, Vec3 perFrame, int frames, float fall = -4.0f) {
        for (int i = 0; i < frames; ++i) {
            cc->move(perFrame + Vec3(0, fall * kDt, 0));
            tick(1, kDt);
        }
    }
};

TEST_F(CharacterControllerTest, StandsOnGroundAndFallsOffALedge) {
    box("ledge", {-5, -0.5f, 0}, {10, 1, 10}); // top at y = 0 for x < 0
    CharacterController* cc = makeCharacter({-3, 0.3f, 0});
    walk(cc, Vec3(0), 15);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::kBelow);
    EXPECT_NEAR(cc->transform().position().y, 0.0f, 0.05f) << "rests on the ground, a skin above it";
    EXPECT_GT(cc->transform().position().y, 0.0f);

    walk(cc, Vec3(0.1f, 0, 0), 20); // to x = -1: still on the ledge
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform().position().x, -1.0f, 0.01f);
    walk(cc, Vec3(0.1f, 0, 0), 20); // to x = 1: past the edge by more than the radius
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_LT(cc->transform().position().y, -0.05f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallIntoACornerWithoutPassingThrough) {
    ground();
    box("wall", {0, 1, 3}, {20, 2, 1}); // face at z = 2.5
    box("side", {5, 1, 0}, {1, 2, 20}); // face at x = 4.5
    CharacterController* cc = makeCharacter({0, 0, 0});
    auto check = [&](const char* when) {
        const Vec3 p = cc->transform().position();
        EXPECT_LE(p.z, 2.5f - kRadius + 1e-3f) << when;
        EXPECT_LE(p.x, 4.5f - kRadius + 1e-3f) << when;
    };

    // Diagonally into the wall: it slides along it.
    walk(cc, Vec3(0.05f, 0, 0.3f), 20);
    check("along the wall");
    EXPECT_GT(cc->transform().position().x, 0.9f) << "kept its sideways motion";
    EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::kSides);
    EXPECT_TRUE(cc->isGrounded());

    // On into the corner, with long steps.
    walk(cc, Vec3(0.4f, 0, 0.4f), 30);
    check("in the corner");
    const Vec3 p = cc->transform().position();
    EXPECT_NEAR(p.x, 4.0f, 0.05f);
    EXPECT_NEAR(p.z, 2.0f, 0.05f);
    // A ray along the diagonal still finds both walls in front of it.
    EXPECT_TRUE(Physics::raycast(p + Vec3(0, 1, 0), {1, 0, 0}, 1.0f));
    EXPECT_TRUE(Physics::raycast(p + Vec3(0, 1, 0), {0, 0, 1}, 1.0f));
}

TEST_F(CharacterControllerTest, SteepSlopesAreWallsAndPenetrationIsUndone) {
    ground();
    GameObject* ramp = box("ramp", {0, 0, 3}, {10, 1, 6});
    ramp->transform().setEulerAngles({-60, 0, 0}); // rises steeply toward +z
    CharacterController* cc = makeCharacter({0, 0, -1.5f});
    walk(cc, Vec3(0, 0, 0.1f), 30);
    EXPECT_LT(cc->transform().position().y, 0.1f) << "did not climb";
    EXPECT_TRUE(cc->isGrounded());

    // Dropped half into a block, it is pushed out at the next move.
    box("block", {-4, 0.5f, -4}, Vec3(1));
    cc->transform().setPosition({-4, 0.02f, -4.9f});
    cc->move(Vec3(0, -0.01f, 0));
    EXPECT_LE(cc->transform().position().z, -5.0f + 1e-3f);
}

} // namespace
