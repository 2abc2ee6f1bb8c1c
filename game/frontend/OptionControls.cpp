/*
 * Connects the widgets of the settings screen to PlayerOptions and ControlBindings. Sliders and
 * toggles load their saved value in OnEnable without notifying and write it back in Changed, so
 * opening the screen saves nothing. The labels work the other way round: they hold no state of
 * their own and compare their text with the current value in LateUpdate. Rebinding is split in the
 * same way, with Rebind only starting a capture and the label following its progress frame by
 * frame.
 */
#include "game/frontend/OptionControls.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "game/frontend/ControlBindings.h"
#include "game/frontend/PlayerOptions.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

// An unknown key is logged with the object's name and gives null, on which the callers leave both
// widget and profile alone.
const Option* optionOf(const std::string& key, const engine::Component& where) {
    const Option* o = PlayerOptions::find(key);
    if (!o) engine::log::warn("{}: no option '{}'", where.gameObject().name(), key);
    return o;
}

void setText(const engine::Ref<engine::Text>& label, std::string text) {
    // The LateUpdate methods call this every frame, so the label is only touched when its text
    // differs.
    if (label && label->text != text) label->setText(std::move(text));
}

} // namespace

void OptionSlider::OnEnable() {
    const Option* o = optionOf(key, *this);
    engine::Slider* s = slider.get();
    if (!o || !s) return;
    const float v = PlayerOptions::get(*o);
    if (choices.empty()) {
        s->setValueWithoutNotify(v);
        return;
    }
    // The choice nearest to the saved value.
    std::size_t best = 0;
    // With choices 30, 60, 120 and a saved 50 the distances are 20, 10 and 70, so position 1 wins.
    // The strict comparison keeps the earlier choice on a tie: a saved 45 gives position 0.
    for (std::size_t i = 1; i < choices.size(); ++i)
        if (std::abs(choices[i] - v) < std::abs(choices[best] - v)) best = i;
    // Notifying would run Changed, which would replace a saved 50 with the choice 60 merely
    // because the screen opened.
    s->setValueWithoutNotify(static_cast<float>(best));
}

void OptionSlider::Changed() {
    const Option* o = optionOf(key, *this);
    const engine::Slider* s = slider.get();
    if (!o || !s) return;
    if (choices.empty()) return PlayerOptions::set(*o, s->value());
    // Clamped while still signed, since a negative position cast to size_t would become a huge
    // index. With three choices, 1.6 rounds to 2 and 3.4 rounds to 3, which is clamped to 2.
    const auto i = static_cast<std::size_t>(std::clamp<long>(std::lround(s->value()), 0, static_cast<long>(choices.size()) - 1));
    PlayerOptions::set(*o, choices[i]);
}

void OptionToggle::OnEnable() {
    if (const Option* o = optionOf(key, *this); o && toggle) toggle->setIsOnWithoutNotify(PlayerOptions::on(*o));
}

void OptionToggle::Changed() {
    if (const Option* o = optionOf(key, *this); o && toggle) PlayerOptions::set(*o, toggle->isOn() ? 1.0f : 0.0f);
}

std::string SliderValueLabel::shown(float value) const {
    if (!labels.empty()) {
        // Rounded and clamped as in OptionSlider::Changed, so a slider reaching past the labels
        // shows the last one.
        const long i = std::clamp<long>(std::lround(value), 0, static_cast<long>(labels.size()) - 1);
        return labels[static_cast<std::size_t>(i)];
    }
    // The format is a field filled at run time, so fmt can only check it here, by throwing. A
    // value of 0.75 with scale 100 and the default format shows "75".
    try {
        return fmt::format(fmt::runtime(format), value * scale);
    } catch (const fmt::format_error&) {
        return fmt::format("{:.2f}", value * scale); // a format the content got wrong
    }
}

void SliderValueLabel::LateUpdate() {
    if (const engine::Slider* s = slider.get()) setText(text, shown(s->value()));
}

void KeyBindingButton::LateUpdate() {
    const auto a = ControlBindings::actionNamed(action);
    if (!a) return;
    const auto target = ControlBindings::captureTarget();
    // Both action and slot must match, so only the button being rebound shows the prompt and the
    // action's other slots keep their binding.
    if (target && target->first == *a && target->second == slot) return setText(label, "Press a key...");
    const std::string bound = ControlBindings::binding(*a, slot);
    setText(label, bound.empty() ? "-" : bound);
}

void KeyBindingButton::Rebind() {
    if (const auto a = ControlBindings::actionNamed(action)) ControlBindings::startCapture(*a, slot);
}

// A capture started by Rebind must not outlive the page, or a later key press could still be taken
// as a binding.
void ControlsPanel::OnDisable() { ControlBindings::cancelCapture(); }

void ControlsPanel::LateUpdate() { setText(message, ControlBindings::message()); }

void ControlsPanel::ResetControls() { ControlBindings::reset(); }

LONGSHOT_COMPONENT(OptionSlider) {
    type.field("key", &OptionSlider::key)
        .field("slider", &OptionSlider::slider)
        .field("choices", &OptionSlider::choices)
        .op("Changed", &OptionSlider::Changed);
}

LONGSHOT_COMPONENT(OptionToggle) {
    type.field("key", &OptionToggle::key).field("toggle", &OptionToggle::toggle).op("Changed", &OptionToggle::Changed);
}

LONGSHOT_COMPONENT(SliderValueLabel) {
    type.field("slider", &SliderValueLabel::slider)
        .field("text", &SliderValueLabel::text)
        .field("format", &SliderValueLabel::format)
        .field("scale", &SliderValueLabel::scale)
        .field("labels", &SliderValueLabel::labels);
}

LONGSHOT_COMPONENT(KeyBindingButton) {
    type.field("action", &KeyBindingButton::action)
        .field("slot", &KeyBindingButton::slot)
        .field("label", &KeyBindingButton::label)
        .op("Rebind", &KeyBindingButton::Rebind);
}

LONGSHOT_COMPONENT(ControlsPanel) {
    type.field("message", &ControlsPanel::message).op("ResetControls", &ControlsPanel::ResetControls);
}

} // namespace game
