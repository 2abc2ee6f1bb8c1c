/*
 * Drains a radial image from full to empty and raises a static event, shared by all instances, at
 * the moment it empties.
 */
#include "game/player/LeveFailWaitRadial.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

namespace game {

namespace {
constexpr float kSeconds = 5.0f;
} // namespace

void LeveFailWaitRadial::OnEnable() {
    stop = false;
    if (engine::Image* image = radial.get()) {
        image->setEnabled(true);
        image->setFillAmount(1.0f);
    }
}

void LeveFailWaitRadial::Update() {
    engine::Image* image = radial.get();
    // An image that is already empty stops here, so one run raises the event once.
    if (stop || !image || image->fillAmount() <= 0.0f) return;
    // A frame of 0.02 s takes 0.004 off the fill.
    image->setFillAmount(image->fillAmount() - engine::Time::deltaTime() / kSeconds);
    if (image->fillAmount() <= 0.0f && Radial.hasListeners()) Radial.invoke();
}

void LeveFailWaitRadial::Stop() {
    stop = true;
    if (engine::Image* image = radial.get()) {
        image->setEnabled(false);
        image->setFillAmount(1.0f);
    }
}

LONGSHOT_COMPONENT(LeveFailWaitRadial) {
    type.field("radial", &LeveFailWaitRadial::radial).op("Stop", &LeveFailWaitRadial::Stop);
}

} // namespace game
