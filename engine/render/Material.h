#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

// What a surface is made of. Besides plain colour, each kind has its own generated texture and
// relief (drawn where the quality allows), its own shine, and its own puff where a bullet strikes.
enum class Surface : int {
    Plain = 0,
    Brick,
    Concrete,
    Plaster,
    Asphalt,
    Roof,
    Glass,
    Foliage,
    Cloth,
    Metal,
    Wood,
    Ground,
    Water,
    Paving,
};
inline constexpr int kSurfaceCount = 14;

// How a surface looks: a colour multiplied with an optional texture, whose coordinates are shifted
// by mainTextureOffset (scrolling water, a skin picked from an atlas), or with the generated
// pattern of its surface kind, repeated every `tiling` metres (0: the kind's own size) and fitted
// to whole repeats across each face. `emission` glows always (signs, screens); `glow` only at
// dusk and night (lamps, windows: of a glass surface, the share `glowShare` of its panes is lit).
struct Material {
    Vec4 color{1, 1, 1, 1};
    std::string mainTexture; // content path of a PNG; empty is plain colour
    Vec2 mainTextureOffset{0, 0};
    Surface surface = Surface::Plain;
    float tiling = 0.0f;
    Vec3 emission{0, 0, 0};
    Vec3 glow{0, 0, 0};
    float glowShare = 1.0f;
};

} // namespace engine
