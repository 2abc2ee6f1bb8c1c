/*
 * Resolves anchors, pivot, position and size into rects in canvas units. canvasRect and parentRect
 * call each other up the hierarchy until a Canvas or the root supplies the whole canvas area, and
 * rectIn then places each element inside its parent's rect on the way back.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/Registry.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Moves the lower left corner and leaves offsetMax as it was. With pivot 0.5, size 100 and
// position 0, going from -50 to -30 gives size 80 and position 10, so the upper corner stays at
// 50.
void RectTransform::setOffsetMin(Vec2 offset) {
    Vec2 delta = offset - offsetMin();
    sizeDelta -= delta;
    anchoredPosition += delta * (Vec2(1) - pivot);
}

void RectTransform::setOffsetMax(Vec2 offset) {
    Vec2 delta = offset - offsetMax();
    sizeDelta += delta;
    anchoredPosition += delta * pivot;
}

Rect RectTransform::rectIn(const Rect& parent) const {
    const Vec2 size = parent.size();
    return Rect{parent.min + size * anchorMin + offsetMin(), parent.min + size * anchorMax + offsetMax()};
}

namespace {
// The rect that an element on `object` is laid out in.
Rect parentRect(const GameObject& object, Vec2 canvasSize) {
    const Rect whole{{0, 0}, canvasSize};
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const GameObject& up = t->gameObject();
        // The Canvas test comes first, so a canvas that also has a RectTransform still counts as
        // the whole area. Ancestors with neither component are skipped.
        if (up.getComponent<Canvas>()) return whole;
        if (const auto* rt = up.getComponent<RectTransform>()) return rt->canvasRect(canvasSize);
    }
    return whole;
}
} // namespace

Rect RectTransform::canvasRect(Vec2 canvasSize) const {
    if (gameObject().getComponent<Canvas>()) return Rect{{0, 0}, canvasSize};
    return rectIn(parentRect(gameObject(), canvasSize));
}

Rect RectTransform::canvasRect() const {
    const Canvas* canvas = gameObject().getComponentInParent<Canvas>(true);
    return canvasRect(canvas ? canvas->referenceSize : Canvas::kDefaultReferenceSize);
}

LONGSHOT_COMPONENT(RectTransform) {
    type.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

} // namespace engine
