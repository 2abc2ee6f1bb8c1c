#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// While enabled, the renderer outlines every mesh of its object and of the objects under it, and
// shows them through whatever stands in front, faintly filled with the same colour: the mission's
// highlight of the enemies. The default colour is orange from a palette colour-blind players can
// tell apart.
class Outline : public Component {
public:
    Vec4 color{0.9f, 0.62f, 0.0f, 1.0f};
};

} // namespace engine
