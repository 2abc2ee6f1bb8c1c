/*
 * Keeps the bindings in a State service of the current engine and mirrors changes to the profile.
 * load() fills the slots from the defaults and the stored values; startCapture() then names a
 * slot, and capture() takes inputs until one fits or cancelCapture() ends it. Both load() and
 * capture() keep an input in at most one slot, which lets actionOf() return the first match.
 */
#include "game/frontend/ControlBindings.h"

#include "engine/runtime/Engine.h"
#include "game/profile/PlayerPrefsManager.h"

#include <fmt/format.h>

namespace game {

namespace {

using Action = ControlBindings::Action;

// Rows must stand in the order of the Action values: entry() uses the action as an index into this
// table, and load() relies on the same order when it resolves duplicates.
constexpr std::array<ControlBindings::Entry, ControlBindings::kActions> kTable{{
    {Action::Fire, "Fire", "Fire", {"Mouse Left", "Left Ctrl"}},
    {Action::Look, "Look", "Look (hold and move the mouse)", {"Mouse Right", ""}},
    {Action::Breath, "Breath", "Hold breath", {"Left Shift", ""}},
    {Action::Reload, "Reload", "Reload", {"R", ""}},
    {Action::SwitchRifle, "SwitchRifle", "Switch rifle", {"Q", ""}},
    {Action::ZoomIn, "ZoomIn", "Zoom in", {"Wheel Up", "E"}},
    {Action::ZoomOut, "ZoomOut", "Zoom out", {"Wheel Down", "F"}},
    {Action::CaptureMouse, "CaptureMouse", "Capture the mouse", {"Tab", ""}},
}};

// The bindings of the running engine: a new run starts from the defaults until load().
struct State : engine::EngineService {
    explicit State(engine::Engine&) {
        for (const auto& e : kTable)
            for (int i = 0; i < ControlBindings::kSlots; ++i)
                bound[static_cast<std::size_t>(e.action)][static_cast<std::size_t>(i)] =
                    std::string(e.defaults[static_cast<std::size_t>(i)]);
    }
    std::array<std::array<std::string, ControlBindings::kSlots>, ControlBindings::kActions> bound;
    // Set while a rebinding waits for its input; holds the action and slot it will go to.
    std::optional<std::pair<Action, int>> capture;
    std::string message;
};

// Slot 0 of Fire is kept under "BindFire", slot 1 under "BindFireAlt". Changing a key in the table
// orphans the values already stored.
std::string profileKey(Action a, int slot) {
    return fmt::format("Bind{}{}", ControlBindings::entry(a).key, slot == 0 ? "" : "Alt");
}

State& current() { return engine::Engine::current().service<State>(); }

bool validSlot(int slot) { return slot >= 0 && slot < ControlBindings::kSlots; }

} // namespace

const std::array<ControlBindings::Entry, ControlBindings::kActions>& ControlBindings::table() { return kTable; }

std::optional<Action> ControlBindings::actionNamed(std::string_view key) {
    for (const Entry& e : kTable)
        if (e.key == key) return e.action;
    return std::nullopt;
}

std::string ControlBindings::binding(Action action, int slot) {
    if (!validSlot(slot) || action >= Action::Count) return {};
    return current().bound[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)];
}

std::optional<Action> ControlBindings::actionOf(std::string_view input) {
    // Empty slots hold "", so without this test an empty input would match the first action with a
    // free slot.
    if (input.empty()) return std::nullopt;
    const State& s = current();
    for (const Entry& e : kTable)
        for (const std::string& b : s.bound[static_cast<std::size_t>(e.action)])
            if (b == input) return e.action;
    return std::nullopt;
}

// A second call replaces a capture still waiting; an invalid slot or action leaves it as it is.
void ControlBindings::startCapture(Action action, int slot) {
    if (!validSlot(slot) || action >= Action::Count) return;
    State& s = current();
    s.capture = std::pair{action, slot};
    s.message = fmt::format("Press the key or mouse button for {} (Escape cancels)", entry(action).label);
}

std::optional<std::pair<Action, int>> ControlBindings::captureTarget() { return current().capture; }

bool ControlBindings::capture(std::string_view input) {
    State& s = current();
    if (!s.capture || input.empty()) return false;
    const auto [action, slot] = *s.capture;
    // Only another action's claim is refused. The target is kept, so the player can press
    // something else straight away.
    if (const auto other = actionOf(input); other && *other != action) {
        s.message = fmt::format("{} is already used for {}", input, entry(*other).label);
        return false;
    }
    // The same input in the action's other slot moves here.
    for (std::string& b : s.bound[static_cast<std::size_t>(action)])
        if (b == input) b.clear();
    s.bound[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)] = std::string(input);
    PlayerPrefsManager::SetString(profileKey(action, slot), std::string(input));
    // Both slots are saved because the other one may just have been emptied. Binding "Mouse Left"
    // to Fire's slot 1 clears slot 0, so "BindFire" becomes "" and "BindFireAlt" becomes "Mouse
    // Left".
    for (int i = 0; i < kSlots; ++i)
        PlayerPrefsManager::SetString(profileKey(action, i),
                                      s.bound[static_cast<std::size_t>(action)][static_cast<std::size_t>(i)]);
    s.message = fmt::format("{}: {}", entry(action).label, input);
    s.capture.reset();
    return true;
}

void ControlBindings::cancelCapture() {
    State& s = current();
    // With no capture waiting, the message of the last finished rebinding stays.
    if (!s.capture) return;
    s.capture.reset();
    s.message.clear();
}

void ControlBindings::reset() {
    State& s = current();
    s.capture.reset();
    for (const Entry& e : kTable)
        for (int i = 0; i < kSlots; ++i) {
            s.bound[static_cast<std::size_t>(e.action)][static_cast<std::size_t>(i)] =
                std::string(e.defaults[static_cast<std::size_t>(i)]);
            // Empty defaults are stored too, replacing whatever the slot had in the profile.
            PlayerPrefsManager::SetString(profileKey(e.action, i), std::string(e.defaults[static_cast<std::size_t>(i)]));
        }
    s.message = "Controls reset";
}

std::string ControlBindings::message() { return current().message; }

// Stored bindings replace the defaults; an input bound twice (a damaged profile) stays with the
// first action that has it and the later slot is left empty.
void ControlBindings::load() {
    State& s = current();
    for (const Entry& e : kTable)
        for (int i = 0; i < kSlots; ++i) {
            std::string& b = s.bound[static_cast<std::size_t>(e.action)][static_cast<std::size_t>(i)];
            b = std::string(e.defaults[static_cast<std::size_t>(i)]);
            const std::string key = profileKey(e.action, i);
            // A stored "" counts as a choice and keeps the slot empty; only a missing key leaves
            // the default. An overlong name also empties the slot.
            if (PlayerPrefsManager::HasKey(key)) b = PlayerPrefsManager::GetString(key);
            if (b.size() > kMaxInputName) b.clear();
        }
    // n numbers the 16 slots in table order: n = 5 is action 2, slot 1. Each slot is compared with
    // those before it, defaults included: if Reload's slot 0 (n = 6) was stored as "E", ZoomIn's
    // default "E" (n = 11) is cleared. This changes only the bindings in memory, not the profile.
    for (int n = 0; n < kActions * kSlots; ++n) {
        std::string& b = s.bound[static_cast<std::size_t>(n / kSlots)][static_cast<std::size_t>(n % kSlots)];
        for (int m = 0; m < n && !b.empty(); ++m)
            if (s.bound[static_cast<std::size_t>(m / kSlots)][static_cast<std::size_t>(m % kSlots)] == b) b.clear();
    }
    s.capture.reset();
    s.message.clear();
}

} // namespace game
