/*
 * Plays named clips on a small rig and reads the result back from the position or rotation of its
 * part. Each clip holds or reaches a known pose, so the pose shows the blend weight or the time
 * played. Time moves only through tick(), one frame of 1/30 s, and runFor().
 */
#include "engine/animation/Animation.h"

#include "support/EngineFixture.h"
#include "tests/engine/animation/AnimationTestSupport.h"

#include <cmath>

using namespace engine;
using animtest::Rig;

namespace {

class AnimationTest : public testsupport::EngineTest {
protected:
    Rig rig;
    // Declared after the rig because its initialiser uses rig.root.
    Animation* player = rig.root->addComponent<Animation>();
};

TEST_F(AnimationTest, CrossFadeBlendsThePosesAndEndsOnTheTargetClip) {
    player->addClip(animtest::hold("Idle", 0));
    player->addClip(animtest::hold("Run", 1));
    player->play("Idle");
    tick();
    ASSERT_FLOAT_EQ(rig.partPosition().x, 0.0f);

    // Called every frame, as a wandering enemy does; the fade still takes 0.3 s.
    for (int frame = 0; frame < 5; ++frame) {
        player->crossFade("Run", 0.3f);
        tick();
    }
    const float mid = rig.partPosition().x;
    // Idle holds x = 0 and Run holds x = 1, so x equals Run's weight: five frames are 0.167 s of
    // the 0.3 s fade, about 0.556.
    EXPECT_NEAR(mid, 5.0f / 30.0f / 0.3f, 1e-3f);
    EXPECT_NEAR(player->weight("Idle") + player->weight("Run"), 1.0f, 1e-5f);
    EXPECT_TRUE(player->isPlaying("Idle"));

    // Six more frames make eleven, 0.367 s in all, which is past the end of the fade.
    for (int frame = 0; frame < 6; ++frame) {
        player->crossFade("Run", 0.3f);
        tick();
    }
    EXPECT_TRUE(player->isPlaying("Run"));
    EXPECT_FALSE(player->isPlaying("Idle"));
    EXPECT_FLOAT_EQ(rig.partPosition().x, 1.0f);
}

TEST_F(AnimationTest, CrossFadeBlendsRotationsAlongTheShortArc) {
    // 350 degrees is stored with a negative scalar part; a naive sum with 10 degrees cancels out.
    for (float yaw : {350.0f, 10.0f}) {
        auto clip = std::make_shared<AnimationClip>(yaw > 180 ? "Left" : "Right", 1.0f, true);
        clip->rotationKey("Part", 0, Vec3(0, yaw, 0)).rotationKey("Part", 1, Vec3(0, yaw, 0)).finish();
        player->addClip(clip);
    }
    player->play("Left");
    tick();
    player->crossFade("Right", 0.2f);
    // Three frames are 0.1 s of the 0.2 s fade, and half way between 350 and 10 degrees is 0.
    tick(3); // half way
    const float yaw = std::remainder(rig.part->transform().localEulerAngles().y, 360.0f);
    EXPECT_NEAR(yaw, 0.0f, 0.5f);
}

TEST_F(AnimationTest, QueuedClipStartsWhenThePlayingOneEnds) {
    player->addClip(animtest::hold("Idle", 0));
    player->addClip(animtest::slide("Wave", 0.5f, false));
    player->addClip(animtest::hold("Loop", 2));

    // Nothing playing: a queued clip starts at once.
    player->playQueued("Idle");
    EXPECT_TRUE(player->isPlaying("Idle"));

    player->play("Wave");
    player->playQueued("Idle");
    runFor(0.4);
    EXPECT_TRUE(player->isPlaying("Wave"));
    runFor(0.2);
    EXPECT_FALSE(player->isPlaying("Wave"));
    EXPECT_TRUE(player->isPlaying("Idle"));

    // A looping clip finishes its current pass first.
    player->play("Loop");
    // Loop's pass lasts 1 s. The queued clip must still wait at 0.5 + 0.4 = 0.9 s and has started
    // by 1.1 s.
    runFor(0.5);
    player->playQueued("Wave");
    runFor(0.4);
    EXPECT_TRUE(player->isPlaying("Loop"));
    runFor(0.2);
    EXPECT_TRUE(player->isPlaying("Wave"));
}

TEST_F(AnimationTest, ClipThatDoesNotLoopStopsAndKeepsItsLastPose) {
    player->addClip(animtest::slide("Wave", 0.5f, false));
    player->play("Wave");
    runFor(1.0);
    EXPECT_FALSE(player->isPlaying());
    // The slide reached z = -1 at 0.5 s, and the remaining half second does not move the part
    // back.
    EXPECT_FLOAT_EQ(rig.partPosition().z, -1.0f);
    EXPECT_FALSE(player->play("Missing"));
}

} // namespace
