/*
 * Each enabling draws new random times, puts the Graphic found on the same object into
 * defaultState and starts flicker(), which waits, plays the clip and then switches the graphic
 * frame by frame.
 */
#include "game/frontend/Blink.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

void Blink::OnEnable() {
    BeforeStart = engine::Random::range(0.0f, 0.5f);
    interval = engine::Random::range(0.5f, 1.2f);
    imageToToggle = gameObject().getComponent<engine::Graphic>();
    if (imageToToggle) imageToToggle->setEnabled(defaultState);
    startCoroutine(flicker(BeforeStart));
}

engine::Routine Blink::flicker(float wait) {
    co_await engine::waitForSeconds(wait);
    if (clip) engine::AudioSource::playClipAtPoint(clip, engine::Vec3(0));
    if (!imageToToggle) co_return;
    imageToToggle->setEnabled(!imageToToggle->enabled());
    // The frequency eases from 15 up to 35 while the flicker runs.
    for (float t = 0; t < interval; t += engine::Time::deltaTime() * 0.5f) {
        // t gains half the frame time, so an interval of 1.0 flickers for about 2 s. At t = 0 f is
        // 15, at 0.5 about 20.9 and at 1 it is 35; min() holds 35 beyond that, since interval can
        // reach 1.2.
        const float f = 15.0f + 20.0f * std::min(1.0f, 1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f));
        if (imageToToggle) imageToToggle->setEnabled(std::sin(f * static_cast<float>(engine::Time::time())) > 0);
        co_await engine::nextFrame();
    }
    if (imageToToggle) imageToToggle->setEnabled(true);
}

LONGSHOT_COMPONENT(Blink) {
    type.field("imageToToggle", &Blink::imageToToggle)
        .field("interval", &Blink::interval)
        .field("defaultState", &Blink::defaultState)
        .field("BeforeStart", &Blink::BeforeStart)
        .field("clip", &Blink::clip);
}

} // namespace game
