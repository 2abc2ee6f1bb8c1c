/*
 * Copies the finished picture out of the framebuffer into a texture, then draws three vertices
 * over the same framebuffer with a program that samples the copy. init() must have succeeded
 * before apply(), and both, like the destructor, need the GL context current. The texture is made
 * by the first apply() and kept until the size changes.
 */
#include "app/desktop/gl/LensPass.h"

namespace app::gl {

LensPass::~LensPass() {
    glDeleteTextures(1, &texture_);
    glDeleteVertexArrays(1, &vao_);
}

bool LensPass::init() {
    const GlslDialect d = currentDialect();
    // Nothing is attached to this vertex array; it exists because core profiles refuse to draw
    // without one bound.
    glGenVertexArrays(1, &vao_);
    return program_.build("lens", assembleShader(d, ShaderStage::Vertex, shaders::kLensVertex),
                          assembleShader(d, ShaderStage::Fragment, shaders::kLensFragment));
}

void LensPass::apply(GLuint window, int width, int height, const Lens& lens) {
    // A default Lens has radius 0, so it leaves the view untouched.
    if (width <= 0 || height <= 0 || lens.radius <= 0.0f) return;
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    if (!texture_ || width != width_ || height != height_) {
        if (!texture_) glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mip levels; with level 0 alone the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        width_ = width;
        height_ = height;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Reads from the framebuffer bound above. The copy is needed because a draw cannot reliably
    // sample the picture it is overwriting.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.use();
    program_.set("uView", 0);
    program_.set("uScreen", engine::Vec2(static_cast<float>(width), static_cast<float>(height)));
    program_.set("uLens", engine::Vec3(lens.centre, lens.radius));
    program_.set("uOptics", engine::Vec3(lens.distortion, lens.vignette, lens.outsideDim));
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace app::gl
