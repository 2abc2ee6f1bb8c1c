/*
 * Checks how player options are stored, read back and applied. Options live in the profile as
 * floats under their own keys, so a test can write through PlayerOptions and read through
 * PlayerPrefsManager, or the reverse. Reading does not rely on the stored value being sound: an
 * unusable one gives the option's default. The last test fills a profile and expects applyAtStart
 * to pass it on to quality, audio, display, HUD colours and key bindings.
 */
#include "game/frontend/PlayerOptions.h"

#include "engine/audio/AudioMix.h"
#include "engine/platform/Display.h"
#include "engine/render/QualitySettings.h"
#include "game/frontend/ControlBindings.h"
#include "game/frontend/HudPalette.h"
#include "game/profile/PlayerPrefsManager.h"
#include "support/EngineFixture.h"

#include <limits>

using namespace game;

namespace {

using PlayerOptionsTest = testsupport::EngineTest;

TEST_F(PlayerOptionsTest, ANewProfilePlaysAsBeforeAndStoredValuesRoundTrip) {
    for (const Option& o : options::kAll) EXPECT_EQ(PlayerOptions::get(o), o.fallback) << o.key;
    PlayerOptions::set(options::FieldOfView, 75);
    PlayerOptions::set(options::MusicVolume, 0.25f);
    PlayerOptions::set(options::InvertY, 1);
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetFloat("FieldOfView"), 75);
    EXPECT_FLOAT_EQ(PlayerOptions::get(options::MusicVolume), 0.25f);
    EXPECT_TRUE(PlayerOptions::on(options::InvertY));
    // Writing and reading treat a bad value differently. A set beyond the range is stored as the
    // nearest limit, while a bad value already in the profile reads as the default, as the next
    // test shows.
    PlayerOptions::set(options::FieldOfView, 500); // kept within its range
    EXPECT_FLOAT_EQ(PlayerOptions::get(options::FieldOfView), options::FieldOfView.max);
}

// A damaged profile: each bad stored value reads as its default, never as what was stored.
TEST_F(PlayerOptionsTest, OutOfRangeOrNonNumberStoredValuesGetTheirDefault) {
    // Comparisons such as `<` and `>` are false for NaN, so a test for "below min or above max"
    // alone would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        // A reference, so no Option is copied. The options it is bound to must outlive the row.
        const Option& option;
        float stored;
    };
    for (Case c : {Case{options::HipSensitivity, -4},
                   {options::MasterVolume, 7},
                   {options::FieldOfView, nan},
                   {options::FrameRateCap, 1e9f},
                   {options::TouchButtonScale, 0}}) {
        PlayerPrefsManager::SetFloat(c.option.key, c.stored);
        EXPECT_EQ(PlayerOptions::get(c.option), c.option.fallback) << c.option.key;
    }
    PlayerPrefsManager::SetString("MusicVolume", "loud"); // the wrong type altogether
    EXPECT_EQ(PlayerOptions::get(options::MusicVolume), options::MusicVolume.fallback);
}

// What the settings screen saved shows from the first frame of the next run, with no screen open.
TEST_F(PlayerOptionsTest, SavedSettingsApplyAtStart) {
    // Written straight to the profile and not through PlayerOptions, so nothing can have been
    // applied before applyAtStart runs.
    PlayerPrefsManager::SetQuality(3);
    PlayerPrefsManager::SetFloat("MasterVolume", 0.5f);
    PlayerPrefsManager::SetFloat("EffectsVolume", 0.2f);
    PlayerPrefsManager::SetFloat("Fullscreen", 1);
    PlayerPrefsManager::SetFloat("FrameRateCap", 30);
    PlayerPrefsManager::SetFloat("ColourBlindHud", 1);
    PlayerPrefsManager::SetString("BindReload", "T");
    PlayerOptions::applyAtStart();
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), 3);
    // The group gain is the master volume times the group's own: 0.5 * 0.2 = 0.1. No music volume
    // is saved, so music plays at its default of 1 and the gain is the master's 0.5.
    EXPECT_FLOAT_EQ(engine::AudioMix::gain(engine::AudioGroup::Effects), 0.1f);
    EXPECT_FLOAT_EQ(engine::AudioMix::gain(engine::AudioGroup::Music), 0.5f);
    // Fullscreen and the cap of 30 were saved above. The other flag was not, so its true is a
    // default.
    EXPECT_EQ(engine::Display::preferences(), (engine::DisplayPreferences{true, true, 30}));
    EXPECT_EQ(HudPalette::current(), HudPalette::Kind::ColourBlind);
    EXPECT_EQ(ControlBindings::binding(ControlBindings::Action::Reload, 0), "T");
}

} // namespace
