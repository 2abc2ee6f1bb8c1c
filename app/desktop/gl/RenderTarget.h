#pragma once

#include <epoxy/gl.h>

namespace app::gl {

// Where the 3D view is drawn when it is scaled down or multisampled: an offscreen colour and
// depth buffer, resolved and stretched onto the window afterwards.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Reallocates only when the size or sample count changed.
    void ensure(int width, int height, int samples);
    void bind() const;
    // Copies the view onto the window's framebuffer of the given size.
    void present(GLuint window, int windowWidth, int windowHeight) const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();

    GLuint drawFbo_ = 0, color_ = 0, depth_ = 0;
    GLuint resolveFbo_ = 0, resolveColor_ = 0; // multisampled views are resolved here first
    int width_ = 0, height_ = 0, samples_ = -1;
};

} // namespace app::gl
