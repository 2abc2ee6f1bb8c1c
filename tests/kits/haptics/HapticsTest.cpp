/*
 * Installs recording backends one after another and checks which calls reach them as patterns and
 * which as plain vibrations.
 */
#include "kits/haptics/Haptics.h"

#include "kits/haptics/NullHaptics.h"
#include "support/EngineFixture.h"

using namespace kits;

namespace {

using HapticsTest = testsupport::EngineTest;

TEST_F(HapticsTest, PatternsReachTheBackendAndFallBackOnlyWhenAsked) {
    auto owned = std::make_unique<NullHaptics>();
    // install takes ownership, so the raw pointer is taken before the move. Read it only until the
    // next install replaces the backend.
    NullHaptics* device = owned.get();
    Haptics::install(std::move(owned));
    Haptics::play(HapticPattern::Success);
    Haptics::play(HapticPattern::Warning, true);
    Haptics::vibrate();
    EXPECT_EQ(device->played, (std::vector<HapticPattern>{HapticPattern::Success, HapticPattern::Warning}));
    // The one vibration comes from vibrate(). The Warning allowed a fallback, but this device
    // plays patterns and needed none.
    EXPECT_EQ(device->vibrations, 1);

    auto plain = std::make_unique<NullHaptics>(false); // a device without patterns
    NullHaptics* buzzer = plain.get();
    Haptics::install(std::move(plain));
    Haptics::play(HapticPattern::HeavyImpact);
    Haptics::play(HapticPattern::Failure, true);
    EXPECT_TRUE(buzzer->played.empty());
    // HeavyImpact did not ask for a fallback and is dropped; Failure did and becomes the single
    // vibration.
    EXPECT_EQ(buzzer->vibrations, 1);

    Haptics::install(nullptr); // back to a recorder, never a null backend
    Haptics::play(HapticPattern::Selection);
    EXPECT_NE(dynamic_cast<NullHaptics*>(&Haptics::backend()), nullptr);
}

} // namespace
