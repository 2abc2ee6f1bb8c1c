#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// The keys and mouse buttons of the desktop's controls, two per action, rebindable and kept in
// the profile ("Bind" + action, "Bind" + action + "Alt"). Inputs are named as the front end spells
// them: key names ("R", "Left Shift", "Left Ctrl"), "Mouse Left", "Mouse Right", "Mouse Middle",
// "Mouse 4", "Mouse 5", "Wheel Up", "Wheel Down". The back key (Escape), the movement keys and the
// game controller's buttons are fixed.
class ControlBindings {
public:
    enum class Action : int { Fire, Look, Breath, Reload, SwitchRifle, ZoomIn, ZoomOut, CaptureMouse, Count };
    static constexpr int kActions = static_cast<int>(Action::Count);
    static constexpr int kSlots = 2;
    static constexpr std::size_t kMaxInputName = 32; // longer stored names are not ours

    struct Entry {
        Action action;
        std::string_view key;   // of the profile
        std::string_view label; // shown on the settings screen
        std::array<std::string_view, kSlots> defaults;
    };
    static const std::array<Entry, kActions>& table();
    static const Entry& entry(Action action) { return table()[static_cast<std::size_t>(action)]; }
    static std::optional<Action> actionNamed(std::string_view key);

    // The input in a slot ("" when the slot is empty).
    static std::string binding(Action action, int slot);
    // The action an input is bound to, if any.
    static std::optional<Action> actionOf(std::string_view input);

    // Rebinding: the next input the front end reports goes to (action, slot).
    static void startCapture(Action action, int slot);
    static std::optional<std::pair<Action, int>> captureTarget();
    // Binds `input` to the capture target and saves it. An input another action already has is
    // refused and the capture goes on; the message says so. True when it was bound.
    static bool capture(std::string_view input);
    static void cancelCapture();
    // Every action back to its defaults, saved.
    static void reset();
    // What the last rebinding came to, for the settings screen ("" when nothing to say).
    static std::string message();

    // Reads the profile (at the start of a run).
    static void load();
};

} // namespace game
