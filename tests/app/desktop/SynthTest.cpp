#include "app/desktop/audio/Synth.h"

#include "app/desktop/audio/Mixer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using app::audio::Mixer;
using app::audio::SampleBuffer;

TEST(SynthTest, EveryRecipeIsAudibleFiniteAndRepeatable) {
    ASSERT_GE(app::audio::synthRecipes().size(), 12u);
    for (std::string_view recipe : app::audio::synthRecipes()) {
        SCOPED_TRACE(std::string(recipe));
        const std::vector<float> s = app::audio::synthesize(recipe);
        ASSERT_GT(s.size(), static_cast<std::size_t>(app::audio::kSynthRate / 50));
        double energy = 0;
        for (float x : s) {
            ASSERT_TRUE(std::isfinite(x));
            ASSERT_LE(std::abs(x), 1.0f);
            energy += static_cast<double>(x) * x;
        }
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.01);
        EXPECT_EQ(app::audio::synthesize(recipe), s);
    }
    EXPECT_TRUE(app::audio::synthesize("no such sound").empty());
}

TEST(SynthTest, LoopsJoinWithoutAClick) {
    for (const char* recipe : {"music", "crowd"}) {
        const std::vector<float> s = app::audio::synthesize(recipe);
        // The step from the last sample back to the first is no larger than steps within the sound.
        float largest = 0;
        for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largest) << recipe;
    }
}

std::shared_ptr<const SampleBuffer> ramp(std::size_t n, int rate = 1000) {
    auto b = std::make_shared<SampleBuffer>();
    b->rate = rate;
    for (std::size_t i = 0; i < n; ++i) b->samples.push_back(0.5f);
    return b;
}

// Frames mixed until the mixer has no voice left (capped).
int framesUntilSilent(Mixer& m) {
    float out[2];
    for (int f = 0; f < 100000; ++f) {
        if (m.voiceCount() == 0) return f;
        m.mix(out, 1);
    }
    return -1;
}

TEST(MixerTest, PitchVolumeLoopAndVoices) {
    engine::AudioParams normal;
    struct Case {
        float pitch;
        int rate;
        int frames;
    };
    // 100 samples at the output rate last 100 frames; pitch and the clip's own rate resample.
    const Case cases[] = {{1.0f, 1000, 100}, {2.0f, 1000, 50}, {0.5f, 1000, 200}, {1.0f, 500, 200}, {-1.0f, 1000, 100}};
    for (const Case& c : cases) {
        Mixer m(1000);
        engine::AudioParams p;
        p.pitch = c.pitch;
        m.play(1, ramp(100, c.rate), p, false);
        EXPECT_EQ(framesUntilSilent(m), c.frames) << c.pitch << " " << c.rate;
    }

    Mixer m(1000);
    engine::AudioParams looped;
    looped.loop = true;
    looped.volume = 0.5f;
    m.play(1, ramp(10), looped, false);
    m.play(1, ramp(10), normal, true); // a one-shot over it
    float out[2 * 200];
    m.mix(out, 200);
    EXPECT_EQ(m.voiceCount(), 1u); // the one-shot ended, the loop goes on
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 150 + 1], 0.25f);
    m.play(1, ramp(10), normal, false); // replaces the main voice
    EXPECT_EQ(m.voiceCount(), 1u);
    m.stop(1);
    EXPECT_EQ(m.voiceCount(), 0u);
    m.mix(out, 10);
    EXPECT_FLOAT_EQ(out[3], 0.0f);
}

} // namespace
