#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "kits/weapon/PlayerMotor.h"

namespace game {

// The breath button and meter of the scope display: holding the breath steadies the aim until
// the meter runs empty.
class LungsSettings : public engine::Component {
public:
    engine::Ref<kits::PlayerMotor> FPSmotor; // replaced before the first frame by the scene's motor
    engine::Ref<engine::Image> lungsImage;   // the breath meter
    float speed = 0.2f;                      // fill lost per second of game time
    bool startCounting = false;              // the meter is running

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Bound to the breath button. A second press while holding changes nothing.
    void OffNoise();

private:
    // Breathing again: the sway returns and the meter is refilled and hidden.
    void onNoise();
    void showMeter(bool shown);
};

} // namespace game
