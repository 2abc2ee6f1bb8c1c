/*
 * Places canvas elements on the window. The canvas supplies the scale and logical size,
 * pixelRect() works in those units and multiplies by the scale last.
 */
#include "app/desktop/ui/UiLayout.h"

namespace app::ui {

CanvasSpace canvasSpace(const engine::Canvas& canvas, engine::Vec2 windowPixels) {
    CanvasSpace s;
    s.scale = canvas.scaleFactor(windowPixels);
    s.logicalSize = canvas.logicalSize(windowPixels);
    return s;
}

engine::Rect pixelRect(const engine::GameObject& object, const CanvasSpace& space) {
    engine::Rect r{{0, 0}, space.logicalSize};
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        const engine::GameObject& g = t->gameObject();
        // An object with no RectTransform between it and the canvas keeps the full logical size.
        if (g.getComponent<engine::Canvas>()) break;
        if (const auto* rt = g.getComponent<engine::RectTransform>()) {
            r = rt->canvasRect(space.logicalSize);
            break;
        }
    }
    return {r.min * space.scale, r.max * space.scale};
}

} // namespace app::ui
