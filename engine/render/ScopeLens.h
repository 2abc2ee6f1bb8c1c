#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks the interface image that frames a rifle scope. While it is shown the renderer draws the
// world through a lens inside the image's rect: the view bends slightly toward the rim and darkens
// at its edge, and outside the glass the world is dimmed rather than hidden.
class ScopeLens : public Component {
public:
    float radius = 0.93f;     // of half the image's smaller side, where the glass ends
    float distortion = 0.06f; // how far the view bends at the rim (share of the radius)
    float vignette = 0.45f;   // darkening toward the rim
    float outsideDim = 0.8f;  // share of the light lost outside the glass
};

} // namespace engine
