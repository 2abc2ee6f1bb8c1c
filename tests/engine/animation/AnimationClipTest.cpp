/*
 * Tests clips by themselves, with no scene and no component playing them. One test parses tracks
 * from JSON and samples them between their keys; the other hands collectEvents() consecutive time
 * spans, which append to one list, and compares the event names in order.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

TEST(AnimationClipTest, KeysInterpolateLinearlyAndRotationsAlongTheShortArc) {
    std::string error;
    auto clip = AnimationClip::fromJson(nlohmann::json::parse(R"({"name": "Turn", "loop": true, "tracks": [
        {"path": "Head", "position": [[1, 0, 2, 0], [0, 0, 0, 0]], "rotation": [[0, 0, 0, 0], [1, 0, 90, 0]]},
        {"path": "Hips", "quaternion": [[0, 1, 0, 0, 0], [1, 0, 0, 1, 0]]},
        {"path": "Wrap", "rotation": [[0, 0, 350, 0], [1, 0, 10, 0]]}]})"),
                                        error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_FLOAT_EQ(clip->length, 1.0f); // from the last key
    const AnimationTrack& head = clip->tracks[0];
    // The key at time 1 has y = 2 and the one at time 0 has y = 0, so a quarter of the way gives
    // 0.5.
    EXPECT_NEAR(AnimationClip::sample(head.position, 0.25f).y, 0.5f, 1e-6f); // keys were sorted
    EXPECT_NEAR(toEuler(AnimationClip::sample(head.rotation, 0.5f)).y, 45.0f, 1e-3f);
    EXPECT_NEAR(glm::angle(AnimationClip::sample(clip->tracks[1].rotation, 0.5f)), glm::radians(90.0f), 1e-4f);
    // 350 -> 10 degrees passes through 0, not 180.
    float wrapped = toEuler(AnimationClip::sample(clip->tracks[2].rotation, 0.5f)).y;
    EXPECT_NEAR(std::remainder(wrapped, 360.0f), 0.0f, 1e-3f);
    // A looping clip of length 1 wraps 2.25 to 0.25, while one that does not loop stays at its
    // end.
    EXPECT_FLOAT_EQ(clip->clipTime(2.25, true), 0.25f);
    EXPECT_FLOAT_EQ(clip->clipTime(2.25, false), 1.0f);
}

TEST(AnimationClipTest, EventsFireOncePerPassIncludingAtTheStart) {
    AnimationClip clip("Loop", 1.0f, true);
    clip.event(0.0f, "Start").event(0.5f, "Middle").finish();
    std::vector<const AnimationEvent*> out;
    clip.collectEvents(0.0, 0.1, true, true, out); // first advance includes time 0
    clip.collectEvents(0.1, 0.5, true, false, out);
    // A span leaves out its start and includes its end: 0.5 was reported by the call before, so
    // this one adds Start at 1.0, Middle at 1.5 and Start at 2.0.
    clip.collectEvents(0.5, 2.2, true, false, out); // a long step over two passes
    std::vector<std::string> names;
    for (const AnimationEvent* e : out) names.push_back(e->function);
    EXPECT_EQ(names, (std::vector<std::string>{"Start", "Middle", "Start", "Middle", "Start"}));
}

} // namespace
