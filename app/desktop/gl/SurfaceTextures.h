#pragma once

#include <epoxy/gl.h>

namespace app::gl {

// The generated patterns of every surface kind as two texture arrays, one layer per kind
// (engine/render/SurfacePatterns): colour with the shine mask, and relief normals. Made on first
// use at the size the quality asks for, again when that size changes. Also the sky's clouds.
class SurfaceTextures {
public:
    SurfaceTextures() = default;
    ~SurfaceTextures();
    SurfaceTextures(const SurfaceTextures&) = delete;
    SurfaceTextures& operator=(const SurfaceTextures&) = delete;

    // Makes sure the arrays are `size` pixels on a side.
    void ensure(int size);
    GLuint albedo() const { return albedo_; }
    GLuint relief() const { return relief_; }
    GLuint clouds();

private:
    void release();

    GLuint albedo_ = 0, relief_ = 0, clouds_ = 0;
    int size_ = 0;
};

} // namespace app::gl
