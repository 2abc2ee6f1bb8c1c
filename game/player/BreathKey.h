#pragma once

#include "engine/core/Component.h"
#include "game/player/LungsSettings.h"

namespace game {

// The breath key (Left Shift, and the breath button, which holds it) works the breath control:
// the player steadies the aim for as long as the meter lasts, whatever the device.
class BreathKey : public engine::Component {
public:
    engine::Ref<LungsSettings> lungs;

    void Update() override;
};

} // namespace game
