#pragma once

#include "app/desktop/gl/GlProgram.h"
#include "engine/core/Math.h"

#include <epoxy/gl.h>

namespace app::gl {

// Where the scope's glass sits on the window and how it bends the view (engine::ScopeLens).
struct Lens {
    engine::Vec2 centre; // window pixels, origin bottom left
    float radius = 0.0f; // pixels
    float distortion = 0.0f, vignette = 0.0f, outsideDim = 0.0f;
};

// Draws the 3D view again through a scope lens: the window's picture is copied once into a
// texture and redrawn bent toward the rim and darkened at it inside the glass, dimmed outside.
class LensPass {
public:
    LensPass() = default;
    ~LensPass();
    LensPass(const LensPass&) = delete;
    LensPass& operator=(const LensPass&) = delete;

    bool init();
    // Over framebuffer `window` of the given size, which holds the finished 3D view.
    void apply(GLuint window, int width, int height, const Lens& lens);

private:
    GlProgram program_;
    GLuint texture_ = 0, vao_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace app::gl
