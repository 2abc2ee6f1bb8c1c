/*
 * Moves a texture offset steadily from minimum to maximum, then swaps the two ends so that the
 * next pass runs back.
 */
#include "game/frontend/ImagePingPong.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <utility>

namespace game {

void ImagePingPong::Update() {
    value = minimum + (maximum - minimum) * std::clamp(t.get(), 0.0f, 1.0f);
    t = t + lerpSpeed * engine::Time::deltaTime();
    // At a speed of 0.5 one active instance takes about two seconds a pass; any excess over 1 is
    // dropped at the turn.
    if (t > 1.0f) {
        std::swap(minimum, maximum);
        t = 0.0f;
    }
    if (mat) mat->setTextureOffset({0, value});
}

LONGSHOT_COMPONENT(ImagePingPong) {
    type.field("value", &ImagePingPong::value)
        .field("minimum", &ImagePingPong::minimum)
        .field("maximum", &ImagePingPong::maximum)
        .field("lerpSpeed", &ImagePingPong::lerpSpeed)
        .field("mat", &ImagePingPong::mat);
}

} // namespace game
