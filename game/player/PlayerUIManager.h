#pragma once

#include "engine/core/Component.h"
#include "engine/runtime/Providers.h"
#include "engine/ui/Slider.h"

namespace game {

class SliderSettings;

// The scope heads-up display of a gameplay scene. The player's input controller and rifles find
// the scope overlay and the zoom slider through `instance`, so the display must exist before the
// player object is activated.
class PlayerUIManager : public engine::Component {
public:
    static inline engine::Instance<PlayerUIManager> instance;

    engine::Ref<engine::GameObject> scope; // the scope overlay
    engine::Ref<engine::GameObject> noise; // the aim-noise part, shown only while zoomed
    engine::Ref<engine::Slider> slider;    // the zoom slider

    void Awake() override;

    // The settings of the zoom slider (on the slider's object), or null.
    SliderSettings* sliderSettings() const;
};

} // namespace game
