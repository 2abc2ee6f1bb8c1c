/*
 * Feeds input through the static calls, advances the engine with tick and reads the state back. A
 * feed is only queued: it shows from the next tick on, and the down and up edges last for that one
 * frame. Buttons and keys share these rules, while axes keep their value and deltas are cleared
 * after a frame.
 */
#include "engine/input/Input.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

using InputTest = testsupport::EngineTest;

struct Frame {
    bool held, down, up;
};

// The frame number only labels a failure. All three answers are checked together because a wrong
// edge often comes with a right held state.
void expectFrame(const Frame& f, int frame) {
    EXPECT_EQ(Input::getButton("Fire1"), f.held) << "frame " << frame;
    EXPECT_EQ(Input::getButtonDown("Fire1"), f.down) << "frame " << frame;
    EXPECT_EQ(Input::getButtonUp("Fire1"), f.up) << "frame " << frame;
}

TEST_F(InputTest, ButtonPressHeldAndReleaseAcrossFrames) {
    Input::pressButton("Fire1");
    EXPECT_FALSE(Input::getButton("Fire1")) << "a press shows from the next frame on";
    tick();
    expectFrame({true, true, false}, 1);
    Input::pressButton("Fire1"); // a repeated press while held is no new press
    tick();
    expectFrame({true, false, false}, 2);
    Input::releaseButton("Fire1");
    tick();
    expectFrame({false, false, true}, 3);
    tick();
    expectFrame({false, false, false}, 4);
}

// Press and release both fall before the tick, so that one frame reports held, down and up at
// once; code that polls any of the three still notices the tap.
TEST_F(InputTest, TapWithinOneFrameIsSeenForThatFrame) {
    Input::pressButton("Fire1");
    Input::releaseButton("Fire1");
    tick();
    expectFrame({true, true, true}, 1);
    tick();
    expectFrame({false, false, false}, 2);
}

TEST_F(InputTest, KeysFollowTheSameRules) {
    Input::pressKey(KeyCode::LeftShift);
    Input::pressKey(KeyCode::R);
    tick();
    EXPECT_TRUE(Input::getKey(KeyCode::LeftShift));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::R));
    EXPECT_FALSE(Input::getKey(KeyCode::Q));
    tick();
    EXPECT_TRUE(Input::getKey(KeyCode::LeftShift));
    EXPECT_FALSE(Input::getKeyDown(KeyCode::R));
    Input::releaseKey(KeyCode::LeftShift);
    tick();
    EXPECT_FALSE(Input::getKey(KeyCode::LeftShift));
    EXPECT_TRUE(Input::getKeyUp(KeyCode::LeftShift));
    Input::pressKey(KeyCode::None); // not a key: ignored
    tick();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::None));
}

TEST_F(InputTest, AxesHoldWhileDeltasLastOneFrame) {
    Input::setAxis("Horizontal", 0.5f);
    Input::addAxisDelta("Mouse X", 2.0f);
    // Deltas fed before one tick add up: 2 + 1 reads as 3 in the next frame and as 0 in the one
    // after.
    Input::addAxisDelta("Mouse X", 1.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.0f);
    tick();
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 3.0f);
    tick();
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("no such axis"), 0.0f);
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverything) {
    Input::pressButton("Jump");
    Input::pressKey(KeyCode::Space);
    Input::setAxis("Vertical", 1.0f);
    tick();
    // Works like ordinary releases: it is seen after the next tick and still gives the up edge.
    Input::source().releaseAll();
    tick();
    EXPECT_FALSE(Input::getButton("Jump"));
    EXPECT_TRUE(Input::getButtonUp("Jump"));
    EXPECT_FALSE(Input::getKey(KeyCode::Space));
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.0f);
}

TEST(KeyCodeNames, RoundTrip) {
    for (const char* name : {"LeftShift", "Space", "Escape", "Return", "A", "R", "Z"}) {
        auto key = keyCodeFromName(name);
        // Stops here on an unknown name, since the next line dereferences the result.
        ASSERT_TRUE(key) << name;
        EXPECT_EQ(keyCodeName(*key), name);
    }
    // A lower-case letter is accepted as well, but "Shift" without its side names no key.
    EXPECT_EQ(keyCodeFromName("q"), KeyCode::Q);
    EXPECT_FALSE(keyCodeFromName("Shift"));
    EXPECT_FALSE(keyCodeFromName(""));
}

} // namespace
