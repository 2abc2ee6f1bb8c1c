#pragma once

#include "engine/core/Math.h"

#include <epoxy/gl.h>

namespace engine {
class Camera;
}

namespace app::gl {

// The sun's shadow map: one depth texture fitted each frame round what the view sees out to the
// preset's reach (a narrow scoped view gets the same texels over a far smaller area, so a target
// at 300 m still casts a crisp shadow). The fit moves in whole texels so edges do not crawl.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Reallocates only when the size changes; 0 releases the map.
    void ensure(int size);
    // The sun's view-projection for `camera` out to `reach` metres, the light travelling along
    // `direction`; `casterHeight` is how far above the view casters may stand.
    engine::Mat4 fit(const engine::Camera& camera, engine::Vec3 direction, float reach) const;
    // Binds the map's framebuffer and clears it for the depth pass.
    void begin() const;

    int size() const { return size_; }
    GLuint texture() const { return depth_; }

private:
    void release();

    GLuint fbo_ = 0, depth_ = 0;
    int size_ = 0;
};

// Clip space (-1..1) to shadow map coordinates (0..1).
engine::Mat4 shadowBias();

} // namespace app::gl
