/*
 * Takes the first enabled lens on an active object under an enabled outermost canvas and turns its
 * rect into a circle in window pixels, copying the optical settings across.
 */
#include "app/desktop/ui/LensLayout.h"

#include "app/desktop/ui/UiLayout.h"
#include "engine/render/ScopeLens.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace app::ui {

std::optional<gl::Lens> shownLens(engine::Vec2 windowPixels) {
    for (engine::ScopeLens* lens : engine::findObjectsOfType<engine::ScopeLens>()) {
        if (!lens->enabled() || !lens->gameObject().activeInHierarchy()) continue;
        // The outermost canvas sets the scale, as the interface renderer lays it out.
        const engine::Canvas* canvas = nullptr;
        for (const engine::Transform* t = &lens->transform(); t; t = t->parent())
            if (auto* c = t->gameObject().getComponent<engine::Canvas>()) canvas = c;
        // A lens without a usable canvas is passed over, and the search goes on to the next one.
        if (!canvas || !canvas->enabled()) continue;
        const engine::Rect r = pixelRect(lens->gameObject(), canvasSpace(*canvas, windowPixels));
        gl::Lens out;
        out.centre = r.center();
        // Half the shorter side is the base, so a 400 by 300 rect with a lens radius of 0.8 gives
        // 0.5 * 300 * 0.8 = 120 pixels.
        out.radius = 0.5f * std::min(r.size().x, r.size().y) * lens->radius;
        out.distortion = lens->distortion;
        out.vignette = lens->vignette;
        out.outsideDim = lens->outsideDim;
        return out;
    }
    return std::nullopt;
}

} // namespace app::ui
