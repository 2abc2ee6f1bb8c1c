#pragma once

#include "engine/core/Math.h"

#include <epoxy/gl.h>

namespace engine {
class Camera;
}

namespace app::gl {

// The sun's square box in its own space (looking along the light): the side across, the centre,
// and the depth range along the light that casters are drawn from.
struct SunBox {
    engine::Vec3 direction{0.0f, -1.0f, 0.0f};
    engine::Vec2 centre{0.0f};
    float side = 0.0f;
    float nearZ = 0.0f, farZ = 0.0f;

    engine::Mat4 matrix() const; // world to clip space
};

// The box that what `camera` sees out to `reach` metres needs, the light travelling along
// `direction` (casters between the view and the sun included).
SunBox neededSunBox(const engine::Camera& camera, engine::Vec3 direction, float reach);
// Whether a box fitted earlier still serves: it holds the needed one and is not more than twice
// its size (a narrower view, as a scope's, gets a tighter box and crisper shadows).
bool sunBoxServes(const SunBox& have, const SunBox& need);
// A box round `need` with room for the view to turn and sway a little before it must be fitted
// again; its side changes in steps and it moves in whole texels of a map `texels` across, so
// shadow edges stay put.
SunBox roomySunBox(const SunBox& need, int texels);

// A rectangle of shadow map texels, [x0, x1) x [y0, y1).
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    TexelRect joined(const TexelRect& o) const;
};
// The texels the world box [lo, hi] covers in a map `size` texels across under `matrix`, with a
// margin of two texels for the filtering, clamped to the map.
TexelRect texelsCovered(const engine::Mat4& matrix, engine::Vec3 lo, engine::Vec3 hi, int size);

// The sun's shadow map. Two depth textures: the still casters' depth kept from frame to frame
// while the box serves, and, when something moves, a copy of it with the moving casters drawn over.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Reallocates only when the size changes; 0 releases the map.
    void ensure(int size);
    // Fits the box for this frame; true when it moved, so the still casters must be drawn again.
    bool fit(const engine::Camera& camera, engine::Vec3 direction, float reach);
    const SunBox& box() const { return box_; }
    // Binds the still casters' map and clears it.
    void beginStill();
    // Binds the other map for the moving casters, drawn within `area` (texels), with the still
    // casters' depth copied into what it holds: the whole map after the still map was drawn,
    // else only where the moving casters were last time and are now.
    void beginMoving(const TexelRect& area);
    // Nothing moves this frame: the still map is sampled as it is.
    void sampleStill() { sampled_ = still_; }

    int size() const { return size_; }
    // The depth to sample this frame: the still map, or its copy with the moving casters.
    GLuint texture() const { return sampled_; }

private:
    void release();

    GLuint stillFbo_ = 0, still_ = 0, movingFbo_ = 0, moving_ = 0, sampled_ = 0;
    int size_ = 0;
    SunBox box_;
    bool fitted_ = false;
    bool movingCopied_ = false; // the moving map holds the still map but for `movingDrawn_`
    TexelRect movingDrawn_;
};

// Clip space (-1..1) to shadow map coordinates (0..1).
engine::Mat4 shadowBias();

} // namespace app::gl
