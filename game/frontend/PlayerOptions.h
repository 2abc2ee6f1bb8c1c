#pragma once

#include <string_view>

namespace game {

// One of the player's options beyond the Parts' settings: its profile key, the value a new
// profile (and a stored value that is missing, not a number or out of range) has, and its range.
// Flags are 0 or 1. The defaults play as the game did before the option existed.
struct Option {
    std::string_view key;
    float fallback;
    float min;
    float max;
};

namespace options {
// Look: multipliers of the look speed unzoomed and through the scope, the vertical look axis
// turned over, and the field of view of the open scope (degrees).
inline constexpr Option HipSensitivity{"HipSensitivity", 1.0f, 0.2f, 3.0f};
inline constexpr Option ScopeSensitivity{"ScopeSensitivity", 1.0f, 0.2f, 3.0f};
inline constexpr Option InvertY{"InvertY", 0.0f, 0.0f, 1.0f};
inline constexpr Option FieldOfView{"FieldOfView", 60.0f, 45.0f, 90.0f};
// Audio: volumes of the whole mix, the music and the effects, 0..1.
inline constexpr Option MasterVolume{"MasterVolume", 1.0f, 0.0f, 1.0f};
inline constexpr Option MusicVolume{"MusicVolume", 1.0f, 0.0f, 1.0f};
inline constexpr Option EffectsVolume{"EffectsVolume", 1.0f, 0.0f, 1.0f};
// Captions of the sounds a player who cannot hear would miss.
inline constexpr Option Captions{"Captions", 0.0f, 0.0f, 1.0f};
// Touch: fire and breath on the left and the zoom slider on the right; the size of the buttons.
inline constexpr Option TouchLeftHanded{"TouchLeftHanded", 0.0f, 0.0f, 1.0f};
inline constexpr Option TouchButtonScale{"TouchButtonScale", 1.0f, 0.8f, 1.3f};
// Display: full screen, waiting for the display's refresh, a frame-rate cap (0: the display's).
inline constexpr Option Fullscreen{"Fullscreen", 0.0f, 0.0f, 1.0f};
inline constexpr Option VSync{"VSync", 1.0f, 0.0f, 1.0f};
inline constexpr Option FrameRateCap{"FrameRateCap", 0.0f, 0.0f, 240.0f};
// Colours of the play display that never tell things apart by red and green alone.
inline constexpr Option ColourBlindHud{"ColourBlindHud", 0.0f, 0.0f, 1.0f};

// Every option, for the settings screen (by key) and for tests.
inline constexpr Option kAll[] = {HipSensitivity, ScopeSensitivity, InvertY,         FieldOfView,      MasterVolume, MusicVolume,
                                  EffectsVolume,  Captions,         TouchLeftHanded, TouchButtonScale, Fullscreen,   VSync,
                                  FrameRateCap,   ColourBlindHud};
} // namespace options

// The player's options in the profile. Reads go to the profile each time (they are a handful a
// frame); writes keep the value within its range and apply it at once.
class PlayerOptions {
public:
    static float get(const Option& option);
    static bool on(const Option& option) { return get(option) >= 0.5f; }
    static void set(const Option& option, float value);
    // The option of a profile key, or null.
    static const Option* find(std::string_view key);

    // Hands the options that live outside the game's controllers to the engine: the audio mix, the
    // display, the play display's palette.
    static void apply();
    // At the start of a run, before the first scene: the saved quality level and everything
    // apply() hands over, so nothing waits for a settings screen to open.
    static void applyAtStart();
};

} // namespace game
