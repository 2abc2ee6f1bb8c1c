#pragma once

#include "engine/core/Component.h"
#include "game/frontend/SensitivityReceiver.h"
#include "kits/weapon/PlayerMotor.h"
#include "kits/weapon/WeaponHolder.h"

namespace game {

class SliderSettings;

// Turns the touch controls into calls on the player object's motor and weapon holder, once per
// frame. The settings screens reach it as a SensitivityReceiver.
class FPSInputController : public engine::Component, public SensitivityReceiver {
public:
    engine::Ref<SliderSettings> sliderSettings; // the zoom slider; from the scope display when unset

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The look speed follows the saved sensitivity: 5, the first-run value, is the raw input.
    void SetSensitivity(float value) override;

    float lookSpeed() const { return sensitivityVariable; }

private:
    void look();
    void walk();
    void weaponInput();

    engine::Ref<kits::WeaponHolder> gunHanddle;
    engine::Ref<kits::PlayerMotor> FPSmotor;
    float sensitivityVariable = 1.0f;
};

} // namespace game
