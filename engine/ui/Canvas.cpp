/*
 * Computes how many window pixels one canvas unit covers, and from that the window's size in
 * canvas units.
 */
#include "engine/ui/Canvas.h"

#include "engine/reflect/Registry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::scaleFactor(Vec2 screen) const {
    // Zero or negative sizes have no usable logarithm.
    if (screen.x <= 0 || screen.y <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return 1.0f;
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / referenceSize.x);
    const float logH = std::log2(screen.y / referenceSize.y);
    // 3840x1080 on a 1920x1080 reference at 0.5: the logs are 1 and 0, giving 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * t);
}

Vec2 Canvas::logicalSize(Vec2 screen) const { return screen / scaleFactor(screen); }

LONGSHOT_COMPONENT(Canvas) {
    type.field("referenceSize", &Canvas::referenceSize)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortingOrder", &Canvas::sortingOrder);
}

} // namespace engine
