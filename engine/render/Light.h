#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

enum class LightType : int { Directional = 0, Point = 1 };

// A light. The sun (directional; the renderer uses the enabled one made last, so a level
// copied into a scene brings its own) shines along its object's forward axis and brings the ambient
// light of the sky: `ambientColor` on faces turned up, `groundColor` on faces turned down, blended
// between. A point light (a street lamp, a fire) lights what lies within `range` of it, fading to
// nothing at the edge; one marked `nightOnly` shines only at dusk and night.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
    Vec3 ambientColor{0.38f, 0.42f, 0.5f};
    Vec3 groundColor{0.26f, 0.25f, 0.24f};
    bool shadows = true; // the sun casts shadows (where the quality allows)
    float range = 10.0f; // point lights, metres
    bool nightOnly = false;

    Vec3 direction() const { return transform().forward(); }
    // The sun: the enabled directional light made last.
    static Light* main();
    // Enabled point lights.
    static std::vector<Light*> points();
};

} // namespace engine
