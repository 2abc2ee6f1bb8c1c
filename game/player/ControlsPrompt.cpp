/*
 * Shows a reminder of the controls until it has been visible long enough or the player fires, and
 * stores a preference so that it is not shown again. Start reads that preference; LateUpdate waits
 * for the live HUD, then swaps the panel with the scope, refreshes the text and counts the time.
 * Once finish clears showing_, later updates return at once.
 */
#include "game/player/ControlsPrompt.h"

#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "game/frontend/ControlBindings.h"
#include "game/player/HudDisplay.h"
#include "game/player/PlayerUIManager.h"
#include "game/profile/PlayerPrefsManager.h"

#include <fmt/format.h>

namespace game {

namespace {

using Action = ControlBindings::Action;

// "R" or "R or T": the inputs bound to an action.
std::string inputs(Action a) {
    // Empty slots are skipped: bindings R and T give "R / T", and none at all gives "(not bound)".
    std::string out;
    for (int slot = 0; slot < ControlBindings::kSlots; ++slot)
        if (std::string b = ControlBindings::binding(a, slot); !b.empty()) out += (out.empty() ? "" : " / ") + b;
    return out.empty() ? "(not bound)" : out;
}

} // namespace

std::string ControlsPrompt::lines() {
    switch (engine::Input::device()) {
    case engine::InputDevice::Touch:
        return "Look: drag anywhere on the view\nZoom: pull the slider down\nSteady your aim: hold BREATH\nFire: tap FIRE";
    case engine::InputDevice::Gamepad:
        return "Look: right stick\nZoom: RB and LB\nSteady your aim: hold LT\nFire: RT";
    case engine::InputDevice::KeyboardMouse:
        break;
    }
    // Only keyboard and mouse wording looks up bindings. It is built afresh on each call, so a key
    // changed while the prompt is up appears at once.
    return fmt::format("Look: hold {} and move the mouse ({} captures it)\nZoom: drag the slider down, or {} in, {} out\n"
                       "Steady your aim: hold {}\nFire: {}",
                       inputs(Action::Look), inputs(Action::CaptureMouse), inputs(Action::ZoomIn), inputs(Action::ZoomOut),
                       inputs(Action::Breath), inputs(Action::Fire));
}

void ControlsPrompt::Start() {
    // The flag is stored as a float and has to be turned back into an int for the test.
    showing_ = !PlayerPrefsManager::isSetFlag(static_cast<int>(PlayerPrefsManager::GetFloat(ShownPref)));
    if (panel) panel->setActive(false);
}

void ControlsPrompt::LateUpdate() {
    if (!showing_ || !HudDisplay::live()) return;
    // The panel would cover the scope's view: it steps aside while the scope is up, and its
    // seconds wait for the open view.
    const PlayerUIManager* ui = PlayerUIManager::instance.get();
    const bool scoped = ui && ui->scope && ui->scope->activeInHierarchy();
    // The two are equal only when the panel is in the wrong state, shown with the scope up or
    // hidden with it down, so setActive runs just on a change.
    if (panel && panel->activeSelf() == scoped) panel->setActive(!scoped);
    if (!scoped && !seen_) {
        // Seen once is enough, even if the mission is left at once.
        seen_ = true;
        PlayerPrefsManager::SetFloat(ShownPref, static_cast<float>(PlayerPrefsManager::kSetFlag));
    }
    if (text) text->setText(lines());
    if (!scoped) shownFor_ += engine::Time::unscaledDeltaTime();
    // A shot ends the prompt with the scope up as well, though time counts only with it down.
    if (shownFor_ >= seconds || engine::Input::getButtonDown("Fire1")) finish();
}

void ControlsPrompt::finish() {
    showing_ = false;
    if (panel) panel->setActive(false);
}

LONGSHOT_COMPONENT(ControlsPrompt) {
    type.field("panel", &ControlsPrompt::panel).field("text", &ControlsPrompt::text).field("seconds", &ControlsPrompt::seconds);
}

} // namespace game
