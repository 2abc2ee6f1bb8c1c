/*
 * Turns the window's back buffer into a PNG in two steps. Pending OpenGL errors are drained to the
 * log and the pixels are read as 8-bit RGB, then the rows are flipped as they are written. The
 * vector passed between the steps stays bottom-up, and both need the same width and height.
 */
#include "app/desktop/Screenshot.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace app {

namespace {

const char* glErrorName(GLenum e) {
    switch (e) {
    case GL_INVALID_ENUM:
        return "invalid enum";
    case GL_INVALID_VALUE:
        return "invalid value";
    case GL_INVALID_OPERATION:
        return "invalid operation";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "invalid framebuffer operation";
    case GL_OUT_OF_MEMORY:
        return "out of memory";
    default:
        return "unknown";
    }
}

void reportGlErrors() {
    // Each kind stays latched until read; a lost context repeats one forever, hence the bound.
    int count = 0;
    for (GLenum e = glGetError(); e != GL_NO_ERROR && count < 8; e = glGetError(), ++count)
        engine::log::error("OpenGL error 0x{:04x} ({}) raised before the screenshot", static_cast<unsigned>(e), glErrorName(e));
}

} // namespace

std::vector<std::uint8_t> readFramePixels(int width, int height) {
    reportGlErrors();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // Framebuffer 0 is the window's own; without this the read would use whichever framebuffer was
    // bound last.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // The default alignment of 4 would pad rows: at width 3 a row holds 9 bytes but would take 12,
    // running past the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgbBottomUp, int width, int height) {
    const int stride = width * 3;
    if (width <= 0 || height <= 0 || rgbBottomUp.size() < static_cast<std::size_t>(stride) * static_cast<std::size_t>(height))
        return false;
    // stb_image_write keeps this flag as global state, so it stays on for later writes.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), width, height, 3, rgbBottomUp.data(), stride)) {
        engine::log::error("cannot write the screenshot {}", path);
        return false;
    }
    engine::log::info("screenshot {} ({}x{})", path, width, height);
    return true;
}

} // namespace app
