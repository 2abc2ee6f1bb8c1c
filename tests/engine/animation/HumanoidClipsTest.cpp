/*
 * Runs the humanoid controller on a skeleton built in code and checks which state is current after
 * measured stretches of time. SetUp builds the bones before the controller is set and turns log
 * capture on between the two, so a track that finds no bone leaves a line for the first test to
 * see. The tests then set parameters, advance time with runFor or tick, and read state names or
 * bone transforms.
 */
#include "engine/animation/HumanoidClips.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

#include <cmath>

using namespace engine;

namespace {

class HumanoidClipsTest : public testsupport::EngineTest {
protected:
    GameObject* body = GameObject::create("Enemy");
    Animator* animator = nullptr;

    void SetUp() override {
        createHumanoidSkeleton(*body);
        log::setCapture(true);
        animator = body->addComponent<Animator>();
        animator->setController(makeHumanoidController());
    }

    Transform& bone(HumanoidBoneId id) { return *body->transform().find(kHumanoidBones[id].path); }
    std::string state() { return animator->getCurrentAnimatorStateInfo(0).name; }
};

TEST_F(HumanoidClipsTest, EveryClipDrivesTheWholeSkeleton) {
    EXPECT_TRUE(log::captured().empty()) << log::captured().front(); // no track missed its bone
    for (const char* name : {"Idle", "Walk", "Run", "Aim", "Shoot", "Death"}) {
        auto clip = ClipLibrary::instance().find(std::string("humanoid/") + name);
        ASSERT_NE(clip, nullptr) << name;
        // Catches a clip with fewer tracks than there are bones, which the log check above does
        // not cover.
        EXPECT_EQ(clip->tracks.size(), kHumanoidBones.size()) << name;
    }
}

TEST_F(HumanoidClipsTest, SpeedMovesBetweenIdleWalkAndRunAndDeathComesFromAnyState) {
    runFor(0.5);
    EXPECT_EQ(state(), "Idle");
    animator->setFloat("Speed", 1.0f);
    runFor(0.5);
    EXPECT_EQ(state(), "Walk");
    // Legs swing in opposition while walking.
    runFor(0.25);
    const float left = bone(kLeftLeg).localEulerAngles().x, right = bone(kRightLeg).localEulerAngles().x;
    // The remainder wraps the difference into -180..180 before it is measured: angles of 330 and
    // 30 differ by 300, which becomes -60.
    EXPECT_GT(std::abs(std::remainder(left - right, 360.0f)), 20.0f);
    animator->setFloat("Speed", 4.0f);
    runFor(0.5);
    EXPECT_EQ(state(), "Run");

    animator->setTrigger("Shoot");
    tick();
    // One tick only starts the cross-fade, so Shoot is still the next state and not yet the
    // current one.
    EXPECT_TRUE(animator->getNextAnimatorStateInfo(0).isName("Shoot"));
    // Death cuts into the running cross-fade.
    animator->setTrigger("Death");
    tick();
    EXPECT_TRUE(animator->getNextAnimatorStateInfo(0).isName("Death"));
    runFor(2.0);
    EXPECT_EQ(state(), "Death");
    EXPECT_LT(bone(kHips).position().y, 0.3f); // on the ground
    const Vec3 lying = bone(kHead).position();
    runFor(2.0);
    EXPECT_EQ(state(), "Death");
    EXPECT_LT(glm::length(bone(kHead).position() - lying), 1e-5f);
}

TEST_F(HumanoidClipsTest, ShootReturnsToAimWhileAimIsSet) {
    animator->setBool("Aim", true);
    runFor(0.5);
    ASSERT_EQ(state(), "Aim");
    animator->setTrigger("Shoot");
    // Long enough for the fade into Shoot to finish, short enough that the clip has not yet handed
    // back to Aim.
    runFor(0.2);
    EXPECT_EQ(state(), "Shoot");
    runFor(0.5);
    EXPECT_EQ(state(), "Aim");
    animator->setBool("Aim", false);
    runFor(0.5);
    EXPECT_EQ(state(), "Idle");
}

} // namespace
