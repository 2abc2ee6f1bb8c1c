#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

namespace game {

// A slider of the settings screen bound to one of the player's options (by profile key): it shows
// the saved value when it opens and saves each change. With `choices`, the slider picks one of
// them by position (whole numbers 0 .. count - 1).
class OptionSlider : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::Slider> slider;
    std::vector<float> choices;

    void OnEnable() override;
    void Changed(); // bound to the slider's change
};

// A toggle of the settings screen bound to an option that is a flag.
class OptionToggle : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::Toggle> toggle;

    void OnEnable() override;
    void Changed(); // bound to the toggle's change
};

// Shows a slider's value as a number (`format`, fmt style, of value × `scale`), or, with
// `labels`, the label at the slider's whole value.
class SliderValueLabel : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> text;
    std::string format = "{:.0f}";
    float scale = 1.0f;
    std::vector<std::string> labels;

    void LateUpdate() override;
    std::string shown(float value) const;
};

// One slot of a control's bindings on the settings screen: shows the input bound there, and on
// a press waits for the next key or mouse button to bind instead.
class KeyBindingButton : public engine::Component {
public:
    std::string action; // the action's key ("Fire", "Reload", ...)
    int slot = 0;
    engine::Ref<engine::Text> label;

    void LateUpdate() override;
    void Rebind(); // bound to the button
};

// The controls page: what the last rebinding came to, and the reset of every binding.
class ControlsPanel : public engine::Component {
public:
    engine::Ref<engine::Text> message;

    void OnDisable() override;
    void LateUpdate() override;
    void ResetControls(); // bound to the reset button
};

} // namespace game
