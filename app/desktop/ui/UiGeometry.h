#pragma once

#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace app::ui {

struct UiVertex {
    engine::Vec2 position; // window pixels
    engine::Vec2 uv;
    std::uint32_t color; // RGBA8, red in the lowest byte
};

std::uint32_t packColor(engine::Vec4 rgba);

// Triangles that fill `rect` with a texture spanning it, as drawn by an image.
void addQuad(std::vector<UiVertex>& out, const engine::Rect& rect, const engine::Rect& uv, std::uint32_t color);

// The part of `rect` a radial fill shows: the sector swept clockwise from the top by `amount`
// (0..1) of a turn around the rect's centre, cut at the rect's edges, as a triangle fan from the
// centre. Texture coordinates follow the position within the rect. `maxStep` is the largest angle
// (radians) one triangle spans.
void addRadialFill(std::vector<UiVertex>& out, const engine::Rect& rect, float amount, std::uint32_t color, float maxStep = 0.1f);

// The left `amount` of the rect, texture cut to match.
void addHorizontalFill(std::vector<UiVertex>& out, const engine::Rect& rect, float amount, std::uint32_t color);

// A frame of `thickness` pixels just outside `rect` (four quads, untextured), as drawn round the
// control the pointer or the keys are on.
void addFrame(std::vector<UiVertex>& out, const engine::Rect& rect, float thickness, std::uint32_t color);

// The largest rect of the texture's aspect that fits centred in `rect`.
engine::Rect fitAspect(const engine::Rect& rect, float textureAspect);

} // namespace app::ui
