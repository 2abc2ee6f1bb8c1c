#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rect in canvas units, origin at the bottom left, y up.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Placement of a UI element inside its parent's rect. The anchors are fractions of the parent
// rect; the element's corners sit at offsetMin/offsetMax from the anchor corners. When both
// anchors coincide the element has a fixed size (sizeDelta) and anchoredPosition places its pivot.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0}; // pivot relative to the anchors' reference point
    Vec2 sizeDelta{100, 100};    // size minus the anchors' extent

    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);

    // This element's rect inside a parent rect.
    Rect rectIn(const Rect& parent) const;
    // This element's rect on its canvas: ancestors' rects resolved up to the nearest Canvas,
    // which spans (0,0)..canvasSize. Without a canvas above, the parent is that same rect.
    Rect canvasRect(Vec2 canvasSize) const;
    // The same on the canvas's reference size (1920×1080 unless the canvas says otherwise).
    Rect canvasRect() const;
};

} // namespace engine
