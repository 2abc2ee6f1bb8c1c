/*
 * Keeps an offscreen framebuffer for the 3D view and copies the result to the window. The order in
 * a frame is ensure(), bind(), drawing, then present(). With multisampling there is a second,
 * single-sampled framebuffer that the view passes through on its way to the window; without it,
 * resolveFbo_ stays 0 and present() skips that step.
 */
#include "app/desktop/gl/RenderTarget.h"

#include "engine/core/Log.h"

namespace app::gl {

namespace {

GLuint colourBuffer(int w, int h, int samples) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    return rb;
}

} // namespace

RenderTarget::~RenderTarget() { release(); }

// GL ignores the name 0 when deleting, so this works before the first ensure() and when there is
// no resolve buffer. Zeroing the names matters: present() tells from resolveFbo_ whether to
// resolve.
void RenderTarget::release() {
    GLuint fbos[] = {drawFbo_, resolveFbo_};
    GLuint rbs[] = {color_, depth_, resolveColor_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    drawFbo_ = color_ = depth_ = resolveFbo_ = resolveColor_ = 0;
}

void RenderTarget::ensure(int width, int height, int samples) {
    // The sample count starts at -1, so the first call with a real count gets past this check.
    if (width == width_ && height == height_ && samples == samples_) return;
    release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    color_ = colourBuffer(width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    // Depth must have the same sample count as colour, or the framebuffer is incomplete.
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    // Stencil for the outline highlight.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        engine::log::error("offscreen view {}x{} with {} samples is incomplete", width, height, samples);
    if (samples > 0) {
        glGenFramebuffers(1, &resolveFbo_);
        // This stays bound when ensure() returns, so bind() has to follow before the view is
        // drawn.
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        resolveColor_ = colourBuffer(width, height, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    }
}

void RenderTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_); }

void RenderTarget::present(GLuint window, int windowWidth, int windowHeight) const {
    GLuint source = drawFbo_;
    if (resolveFbo_) {
        // A multisampled buffer can only be copied at its own size.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        // Equal rectangles: this step only merges the samples, and the stretching is left to the
        // next copy.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFbo_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
    // Scales when the sizes differ: at a scale of 0.7, a 1344x756 view fills a 1920x1080 window,
    // smoothed by the linear filter.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Binds the window for both reading and drawing, so later passes start from the finished
    // picture.
    glBindFramebuffer(GL_FRAMEBUFFER, window);
}

} // namespace app::gl
