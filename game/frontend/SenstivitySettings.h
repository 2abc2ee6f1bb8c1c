#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace game {

// The aiming-sensitivity slider of the menu's and the mission's settings panels.
class SenstivitySettings : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::AudioSource> source; // played when the value changes; may be absent

    void OnEnable() override;

    void Init();
    void Test();
    void LoadSetting();

private:
    float sen = 0.0f; // the rounded value last shown
};

} // namespace game
