#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Root of a UI tree. Its elements are laid out in canvas units on `referenceSize` (a 16:9
// landscape screen) and the whole canvas is scaled to the window.
class Canvas : public Component {
public:
    static constexpr Vec2 kDefaultReferenceSize{1920, 1080};

    Vec2 referenceSize = kDefaultReferenceSize;
    // 0 scales with the window's width, 1 with its height; in between blends the two
    // logarithmically, so a window off 16:9 keeps elements of sensible size.
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0; // canvases draw in ascending order

    // Window pixels per canvas unit.
    float scaleFactor(Vec2 screen) const;
    // The canvas's size in canvas units on that window (the reference size at 16:9).
    Vec2 logicalSize(Vec2 screen) const;
};

} // namespace engine
