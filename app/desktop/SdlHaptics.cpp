/*
 * Plays patterns as rumble on one SDL game controller. A pattern is mapped to two motor strengths
 * and a length, a controller is found or reused, and SDL runs the pulse. The open handle is kept
 * between pulses and replaced once its device is gone. The object holds SDL's game-controller
 * subsystem from open() until its destructor.
 */
#include "app/desktop/SdlHaptics.h"

#include "engine/core/Log.h"

namespace app {

std::unique_ptr<SdlHaptics> SdlHaptics::open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::log::warn("no game controller rumble: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlHaptics>(new SdlHaptics());
}

SdlHaptics::~SdlHaptics() {
    // The controller is closed first, while the subsystem it belongs to is still running.
    if (controller_) SDL_GameControllerClose(controller_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlHaptics::Rumble SdlHaptics::rumbleFor(kits::HapticPattern pattern) {
    using P = kits::HapticPattern;
    switch (pattern) {
    case P::Success:
        return {0x3000, 0x6000, 120};
    case P::Warning:
        return {0x8000, 0xC000, 300};
    case P::Failure:
        return {0xC000, 0x8000, 400};
    case P::LightImpact:
        return {0x2000, 0x4000, 60};
    case P::MediumImpact:
        return {0x5000, 0x7000, 90};
    case P::HeavyImpact:
        return {0xFFFF, 0xA000, 140};
    case P::Selection:
        return {0x0000, 0x3000, 30};
    }
    // Reached only for a value outside the enumerators; zero strength and length give no rumble.
    return {0, 0, 0};
}

SDL_GameController* SdlHaptics::controller() {
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    if (controller_) SDL_GameControllerClose(controller_);
    // Cleared so that the search below runs; it stops at the first controller that opens and
    // leaves null if none does.
    controller_ = nullptr;
    for (int i = 0, n = SDL_NumJoysticks(); i < n && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    return controller_;
}

void SdlHaptics::rumble(const Rumble& r) {
    if (SDL_GameController* pad = controller())
        if (SDL_GameControllerRumble(pad, r.low, r.high, r.milliseconds) != 0)
            engine::log::debug("controller rumble refused: {}", SDL_GetError());
}

void SdlHaptics::play(kits::HapticPattern pattern) { rumble(rumbleFor(pattern)); }

void SdlHaptics::vibrate() { rumble({0xA000, 0xA000, 400}); }

} // namespace app
