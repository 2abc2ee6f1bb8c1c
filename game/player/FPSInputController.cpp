#include "game/player/FPSInputController.h"

#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "game/frontend/SliderSettings.h"
#include "game/player/PlayerUIManager.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

using engine::Input;
using engine::KeyCode;
using engine::VirtualInput;

namespace {
constexpr float kBoost = 1.7f;
} // namespace

void FPSInputController::Awake() {
    FPSmotor = gameObject().getComponent<kits::PlayerMotor>();
    gunHanddle = gameObject().getComponent<kits::WeaponHolder>();
    SetSensitivity(PlayerPrefsManager::GetSensitivity());
}

void FPSInputController::OnEnable() {
    SensitivityReceiver::instance = this;
    if (sliderSettings) return;
    if (PlayerUIManager* ui = PlayerUIManager::instance.get()) sliderSettings = ui->sliderSettings();
}

void FPSInputController::OnDisable() { SensitivityReceiver::instance.clear(this); }

void FPSInputController::SetSensitivity(float value) { sensitivityVariable = value / 5.0f; }

void FPSInputController::Update() {
    look();
    walk();
    weaponInput();
}

// The horizontal axis is scaled twice, so turning speeds up faster than looking up and down.
void FPSInputController::look() {
    kits::PlayerMotor* motor = FPSmotor.get();
    if (!motor) return;
    const float s = sensitivityVariable;
    motor->setLook({Input::getAxis(VirtualInput::kMouseX) * s * s, Input::getAxis(VirtualInput::kMouseY) * s});
}

void FPSInputController::walk() {
    kits::PlayerMotor* motor = FPSmotor.get();
    if (!motor) return;
    motor->move({Input::getAxis(VirtualInput::kHorizontal), 0.0f, Input::getAxis(VirtualInput::kVertical)});
    motor->setJump(Input::getButton(VirtualInput::kJump));
    const bool shift = Input::getKey(KeyCode::LeftShift);
    if (shift) motor->setBoost(kBoost);
    motor->setBreathHoldTarget(shift ? 0.0f : 1.0f);
}

void FPSInputController::weaponInput() {
    kits::WeaponHolder* holder = gunHanddle.get();
    if (!holder) return;
    // Fire is sent every frame it is held; the rifle's own gates set the rate.
    if (Input::getButton(VirtualInput::kFire1)) holder->shoot();
    if (const SliderSettings* zoom = sliderSettings.get()) holder->zoom(zoom->shouldZoom);
    const float wheel = Input::getAxis(VirtualInput::kScrollWheel);
    if (wheel < 0.0f) holder->zoomStep(-1);
    if (wheel > 0.0f) holder->zoomStep(+1);
    if (Input::getKeyDown(KeyCode::R)) holder->reload();
    if (Input::getKeyDown(KeyCode::Q)) holder->switchToNext();
    if (Input::getKeyDown(KeyCode::Z)) holder->offsetAdjust({0, -1});
    if (Input::getKeyDown(KeyCode::X)) holder->offsetAdjust({0, +1});
    if (Input::getKeyDown(KeyCode::C)) holder->offsetAdjust({-1, 0});
    if (Input::getKeyDown(KeyCode::V)) holder->offsetAdjust({+1, 0});
}

LONGSHOT_COMPONENT(FPSInputController) {
    type.field("sliderSettings", &FPSInputController::sliderSettings).op("SetSensitivity", &FPSInputController::SetSensitivity);
}

} // namespace game
