#pragma once

#include "kits/haptics/HapticsBackend.h"

#include <SDL.h>
#include <memory>

namespace app {

// The haptics of a desktop: rumble on the first game controller plugged in (looked for again at
// each pulse, so a controller connected mid-game rumbles too). Without a controller a pulse does
// nothing, as on a device without a vibration motor.
class SdlHaptics final : public kits::HapticsBackend {
public:
    // Null (logged) when SDL's game-controller support cannot start.
    static std::unique_ptr<SdlHaptics> open();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool supportsPatterns() const override { return true; }
    void play(kits::HapticPattern pattern) override;
    void vibrate() override;

    // Motor strengths (0..65535) and length of the rumble that stands for a pattern.
    struct Rumble {
        Uint16 low;
        Uint16 high;
        Uint32 milliseconds;
    };
    static Rumble rumbleFor(kits::HapticPattern pattern);

private:
    SdlHaptics() = default;
    SDL_GameController* controller();
    void rumble(const Rumble& r);

    SDL_GameController* controller_ = nullptr;
};

} // namespace app
