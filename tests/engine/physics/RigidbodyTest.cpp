/*
 * Drives single rigid bodies through short simulations and checks the contacts, velocities and
 * poses that come back to the game objects. Contacts are gathered by ContactLog components
 * attached before the run, while forces and moves are requested on the Rigidbody and take effect
 * in the steps that follow. Results are therefore read after step() or runFor(), not straight
 * after a request.
 */
#include "PhysicsScene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

#include <algorithm>

using namespace engine;
using namespace physicstest;

namespace {

// hits and names grow together, so the same index in both describes one contact. The name is
// stored as its own string beside the collision.
class ContactLog : public Component {
public:
    std::vector<Collision> hits;
    std::vector<std::string> names;
    void OnCollisionEnter(const Collision& c) override {
        hits.push_back(c);
        names.push_back(c.gameObject->name());
    }
};

class RigidbodyTest : public testsupport::EngineTest {
protected:
    void step(int n = 1) { tick(n, 0.02); }
};

TEST_F(RigidbodyTest, FallingBoxReportsOneContactAndRestsOnTheGround) {
    auto* groundLog = ground()->addComponent<ContactLog>();
    GameObject* crate = box("crate", {0, 1.5f, 0}, Vec3(1));
    crate->addComponent<Rigidbody>()->mass = 2;
    auto* crateLog = crate->addComponent<ContactLog>();
    runFor(3.0);

    ASSERT_EQ(crateLog->names, std::vector<std::string>{"ground"});
    ASSERT_EQ(groundLog->names, std::vector<std::string>{"crate"});
    const Collision& hit = crateLog->hits[0];
    EXPECT_GT(hit.normal.y, 0.99f) << "normal points from the ground toward the crate";
    // The crate's underside starts at 1.5 - 0.5 = 1 m above the ground. Under earth gravity that
    // gives about 4.4 m/s at impact, well past the limit of 3.
    EXPECT_LT(hit.relativeVelocity.y, -3.0f) << "fell about one metre";
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
    // Each side gets the contact from its own point of view, so the ground sees the normal and the
    // relative velocity reversed.
    EXPECT_LT(groundLog->hits[0].normal.y, -0.99f);
    EXPECT_GT(groundLog->hits[0].relativeVelocity.y, 3.0f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(groundLog->hits[0].rigidbody, crate->getComponent<Rigidbody>());

    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f) << "the pose is written back";
    EXPECT_LT(glm::length(crate->getComponent<Rigidbody>()->velocity()), 0.05f);

    // Lifted and dropped again: a new contact.
    crate->transform().setPosition({0, 1.5f, 0});
    runFor(2.0);
    EXPECT_EQ(crateLog->names.size(), 2u);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        Vec3 force;
        Vec3 velocity; // after one 0.02 s step, mass 2, no gravity
    } cases[] = {
        {ForceMode::Impulse, {4, 0, 0}, {2, 0, 0}},
        {ForceMode::VelocityChange, {4, 0, 0}, {4, 0, 0}},
        {ForceMode::Force, {100, 0, 0}, {1, 0, 0}},
        {ForceMode::Acceleration, {100, 0, 0}, {2, 0, 0}},
    };
    // Mass divides Impulse (4 / 2 = 2) and Force (100 * 0.02 / 2 = 1) but not VelocityChange (4)
    // or Acceleration (100 * 0.02 = 2).
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameObject* ball = sphere("ball", {0, 10, 0}, 0.5f);
        auto* rb = ball->addComponent<Rigidbody>();
        rb->mass = 2;
        rb->useGravity = false;
        rb->addForce(c.force, c.mode);
        step();
        EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-3f);
        // The ball has to be gone before the next case creates one at the same spot, or the
        // overlap would disturb the measured velocity.
        destroy(ball);
        step();
    }
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransformAndIgnoreForces) {
    GameObject* platform = box("platform", {0, 0, 0}, Vec3(1));
    auto* rb = platform->addComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->addForce({0, 100, 0}, ForceMode::Impulse);
    rb->movePosition({0, 0, 4});
    step(3);
    EXPECT_EQ(platform->transform().position(), Vec3(0, 0, 4));
    // The ray comes down at z = 4, so it hits only if the collision shape moved along with the
    // transform.
    auto hit = Physics::raycast({0, 5, 4}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody, rb);

    // Switched to dynamic, it falls.
    rb->isKinematic = false;
    // Ten steps are 0.2 s, about 0.2 m of free fall. An impulse kept from the kinematic phase
    // would push the box upward instead.
    step(10);
    EXPECT_LT(platform->transform().position().y, -0.1f);
}

// A resting (sleeping) crate meets geometry that moves into it, each time it comes back.
TEST_F(RigidbodyTest, MovingGeometryMeetsARestingBodyEveryTimeItArrives) {
    ground();
    GameObject* crate = box("crate", {0, 0.5f, 0}, Vec3(1));
    crate->addComponent<Rigidbody>();
    auto* crateLog = crate->addComponent<ContactLog>();
    GameObject* pusher = box("pusher", {-3, 0.5f, 0}, Vec3(1));
    auto* rb = pusher->addComponent<Rigidbody>();
    rb->isKinematic = true;
    for (int visit = 1; visit <= 2; ++visit) {
        runFor(3.0);
        ASSERT_TRUE(crate->getComponent<Rigidbody>()->isSleeping());
        const float before = crate->transform().position().x;
        // Centres 2.5 apart leave a gap of 1.5 between the unit boxes, which ends the previous
        // contact so that the next arrival counts as new.
        pusher->transform().setPosition({before - 2.5f, 0.5f, 0});
        for (int i = 0; i < 60; ++i) {
            rb->movePosition(pusher->transform().position() + Vec3(0.05f, 0, 0));
            step();
        }
        // The pusher travels 60 * 0.05 = 3 m and ends at before + 0.5, so a crate pushed ahead of
        // it has its centre near before + 1.5.
        EXPECT_GT(crate->transform().position().x, before + 1.0f) << "pushed along";
        EXPECT_EQ(std::count(crateLog->names.begin(), crateLog->names.end(), "pusher"), visit);
    }
}

} // namespace
