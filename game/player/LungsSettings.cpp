/*
 * Runs a breath hold: the press turns the motor's aim noise off and shows the meter, each frame
 * drains it, and an empty meter turns the noise back on. `startCounting` marks a hold in progress
 * and gates both the press and the drain.
 */
#include "game/player/LungsSettings.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace game {

void LungsSettings::Start() {
    // The player may still be waiting inactive for play to start.
    kits::PlayerMotor* found = engine::findObjectOfType<kits::PlayerMotor>();
    if (!found) found = engine::findObjectOfType<kits::PlayerMotor>(true);
    if (found) FPSmotor = found;
    onNoise();
}

// Being disabled in the middle of a hold must end it, or the motor would keep its noise off.
void LungsSettings::OnDisable() { onNoise(); }

void LungsSettings::OffNoise() {
    if (startCounting) return;
    if (FPSmotor) FPSmotor->setNoise(false);
    showMeter(true);
    startCounting = true;
}

void LungsSettings::Update() {
    if (!startCounting) return;
    engine::Image* meter = lungsImage.get();
    // At 0.2 per second a full meter lasts 5 s; with no meter the fill counts from 0, so the hold
    // ends on the next update.
    const float fill = (meter ? meter->fillAmount() : 0.0f) - engine::Time::deltaTime() * speed;
    if (meter) meter->setFillAmount(fill);
    if (fill <= 0.0f) onNoise();
}

void LungsSettings::onNoise() {
    startCounting = false;
    if (FPSmotor) FPSmotor->setNoise(true);
    if (lungsImage) lungsImage->setFillAmount(1.0f);
    showMeter(false);
}

void LungsSettings::showMeter(bool shown) {
    if (lungsImage) lungsImage->setEnabled(shown);
}

LONGSHOT_COMPONENT(LungsSettings) {
    type.field("FPSmotor", &LungsSettings::FPSmotor)
        .field("lungsImage", &LungsSettings::lungsImage)
        .field("speed", &LungsSettings::speed)
        .field("startCounting", &LungsSettings::startCounting)
        .op("OffNoise", &LungsSettings::OffNoise);
}

} // namespace game
