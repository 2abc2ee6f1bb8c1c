#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Something the front end draws on a canvas: a label, an image. Whether it is drawn is the
// component's enabled flag (setEnabled), together with its object being active; there is no
// second visibility switch.
class Graphic : public Component {
public:
    Vec4 color{1, 1, 1, 1}; // RGBA, 0..1
    // Whether presses on it stop there: off for overlays the player looks and shoots through
    // (the scope lens), on for panels and buttons.
    bool raycastTarget = true;

    bool visible() const { return isActiveAndEnabled(); }
};

} // namespace engine
