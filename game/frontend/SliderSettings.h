#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace game {

// The scope-zoom slider of the mission's heads-up display. At its maximum the scope is open
// (unzoomed); anywhere below it zooms in. How far it goes down depends on the selected sniper.
class SliderSettings : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    bool shouldZoom = false;

    void OnEnable() override;
    void OnDisable() override;

    void Reset();
    void OnChangeFunction();

    // Lowest slider value (strongest zoom) of a sniper.
    static float minimumFor(int sniper);
};

} // namespace game
