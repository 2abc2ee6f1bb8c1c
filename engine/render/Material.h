#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

// How a surface looks: a colour multiplied with an optional texture, whose coordinates are shifted
// by mainTextureOffset (scrolling water, a skin picked from an atlas).
struct Material {
    Vec4 color{1, 1, 1, 1};
    std::string mainTexture; // content path of a PNG; empty is plain colour
    Vec2 mainTextureOffset{0, 0};
};

} // namespace engine
