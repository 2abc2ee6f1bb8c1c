#include "game/player/FPSInputController.h"

#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "game/frontend/PlayerOptions.h"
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
    // The player's field of view, before the rifles record the camera's as their normal one.
    if (kits::WeaponHolder* holder = gunHanddle.get())
        if (engine::Camera* view = holder->viewCamera.get()) view->fieldOfView = PlayerOptions::get(options::FieldOfView);
}

void FPSInputController::OnEnable() {
    SensitivityReceiver::instance = this;
    if (!sliderSettings)
        if (PlayerUIManager* ui = PlayerUIManager::instance.get()) sliderSettings = ui->sliderSettings();
    // The zoom slider's open end stands for the open scope's field of view.
    if (SliderSettings* zoom = sliderSettings.get())
        if (engine::Slider* slider = zoom->slider.get();
            slider && slider->maxValue() != PlayerOptions::get(options::FieldOfView)) {
            slider->setMaxValue(PlayerOptions::get(options::FieldOfView));
            zoom->Reset();
        }
}

void FPSInputController::OnDisable() { SensitivityReceiver::instance.clear(this); }

void FPSInputController::SetSensitivity(float value) { sensitivityVariable = value / 5.0f; }

void FPSInputController::Update() {
    look();
    walk();
    weaponInput();
}

// The horizontal axis is scaled twice, so turning speeds up faster than looking up and down. The
// player's own multipliers (unzoomed, through the scope) and the turned-over vertical axis come
// on top.
void FPSInputController::look() {
    kits::PlayerMotor* motor = FPSmotor.get();
    if (!motor) return;
    const float s = sensitivityVariable;
    const kits::RifleBase* rifle = gunHanddle ? gunHanddle->heldRifle.get() : nullptr;
    const float own = PlayerOptions::get(rifle && rifle->zoomed ? options::ScopeSensitivity : options::HipSensitivity);
    const float vertical = PlayerOptions::on(options::InvertY) ? -1.0f : 1.0f;
    motor->setLook(
        {Input::getAxis(VirtualInput::kMouseX) * s * s * own, Input::getAxis(VirtualInput::kMouseY) * s * own * vertical});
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
