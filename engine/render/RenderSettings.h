#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The look of a scene's air: linear distance fog and the sky gradient behind everything. The
// renderer uses the enabled one made last, so a level copied into a scene brings its own air;
// without one cameras clear to their background colour and nothing is fogged.
class RenderSettings : public Component {
public:
    bool fog = true;
    Vec3 fogColor{0.72f, 0.78f, 0.84f};
    float fogStartDistance = 60.0f;
    float fogEndDistance = 400.0f;
    Vec3 skyTopColor{0.27f, 0.47f, 0.78f};
    Vec3 skyHorizonColor{0.72f, 0.80f, 0.88f};
    Vec3 skyGroundColor{0.42f, 0.40f, 0.36f};

    static RenderSettings* current();
};

} // namespace engine
