#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The sun: a directional light shining along its object's forward axis, plus the ambient colour
// that lights the faces turned away from it. The renderer uses the enabled one made last, so a
// level copied into a scene brings its own sun.
class Light : public Component {
public:
    Vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
    Vec3 ambientColor{0.38f, 0.42f, 0.5f};

    Vec3 direction() const { return transform().forward(); }
    static Light* main();
};

} // namespace engine
