#pragma once

#include "app/desktop/gl/TextureCache.h"
#include "engine/render/SurfacePatterns.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <future>
#include <vector>

namespace app::gl {

// The generated patterns of every surface kind as two texture arrays, one layer per kind
// (engine/render/SurfacePatterns): colour with the shine mask, and relief normals. Made on first
// use at the size the quality asks for, again when that size changes. Also the sky's clouds.
// Making them is the biggest part of a level's first frame, so they can be started early on
// other threads (while the menus show) and are only uploaded when first drawn.
class SurfaceTextures {
public:
    SurfaceTextures() = default;
    ~SurfaceTextures();
    SurfaceTextures(const SurfaceTextures&) = delete;
    SurfaceTextures& operator=(const SurfaceTextures&) = delete;

    // Starts making the patterns of `size` and the clouds on other threads.
    void prepare(int size);
    // Makes sure the arrays are `size` pixels on a side (waiting for what prepare started).
    void ensure(int size);
    // Whether `ensure(size)` and `clouds()` would not wait.
    bool ready(int size) const;
    bool cloudsReady() const;
    int size() const { return size_; }
    GLuint albedo() const { return albedo_; }
    GLuint relief() const { return relief_; }
    GLuint clouds();

private:
    void release();

    GLuint albedo_ = 0, relief_ = 0, clouds_ = 0;
    int size_ = 0;
    int pendingSize_ = 0;
    struct Made {
        std::vector<Image> albedo, relief; // mip levels
    };
    std::vector<std::future<Made>> pending_; // one a kind
    std::future<std::vector<std::uint8_t>> pendingClouds_;
};

} // namespace app::gl
