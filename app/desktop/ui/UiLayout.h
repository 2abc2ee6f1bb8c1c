#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace app::ui {

// How a canvas sits on the window: canvas units are laid out on `logicalSize` (the reference size
// on a 16:9 window) and drawn `scale` window pixels per unit.
struct CanvasSpace {
    float scale = 1.0f;
    engine::Vec2 logicalSize{1920, 1080};
};

CanvasSpace canvasSpace(const engine::Canvas& canvas, engine::Vec2 windowPixels);

// Where an element of a canvas lands in window pixels (origin bottom left, y up). An object
// without a RectTransform fills the rect of its nearest ancestor that has one.
engine::Rect pixelRect(const engine::GameObject& object, const CanvasSpace& space);

// The same point in window pixels from SDL's top-left origin.
inline engine::Vec2 fromWindowTopLeft(engine::Vec2 p, float windowHeight) { return {p.x, windowHeight - p.y}; }

} // namespace app::ui
