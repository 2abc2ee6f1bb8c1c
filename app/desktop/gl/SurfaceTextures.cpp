#include "app/desktop/gl/SurfaceTextures.h"

#include "engine/render/SurfacePatterns.h"

#include <future>
#include <vector>

namespace app::gl {

namespace {

GLuint makeArray(int size) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D_ARRAY, id);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, size, size, engine::kSurfaceCount, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // One mip level per sample: software renderers pay for every texel fetched.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

} // namespace

SurfaceTextures::~SurfaceTextures() {
    release();
    glDeleteTextures(1, &clouds_);
}

void SurfaceTextures::release() {
    GLuint ids[] = {albedo_, relief_};
    glDeleteTextures(2, ids);
    albedo_ = relief_ = 0;
    size_ = 0;
}

void SurfaceTextures::ensure(int size) {
    if (size == size_) return;
    release();
    if (size <= 0) return;
    size_ = size;
    albedo_ = makeArray(size);
    relief_ = makeArray(size);
    // Each kind on its own thread: the patterns are pure functions, and together they are the
    // biggest stall of a level's first frame.
    std::vector<std::future<engine::SurfaceImage>> made;
    for (int kind = 0; kind < engine::kSurfaceCount; ++kind)
        made.push_back(std::async(std::launch::async, engine::generateSurface, static_cast<engine::Surface>(kind), size));
    for (int kind = 0; kind < engine::kSurfaceCount; ++kind) {
        const engine::SurfaceImage image = made[static_cast<std::size_t>(kind)].get();
        glBindTexture(GL_TEXTURE_2D_ARRAY, albedo_);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, kind, size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE, image.albedo.data());
        glBindTexture(GL_TEXTURE_2D_ARRAY, relief_);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, kind, size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE, image.normal.data());
    }
    for (GLuint id : {albedo_, relief_}) {
        glBindTexture(GL_TEXTURE_2D_ARRAY, id);
        glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

GLuint SurfaceTextures::clouds() {
    if (clouds_) return clouds_;
    constexpr int kSize = 256;
    const std::vector<std::uint8_t> cover = engine::generateClouds(kSize);
    glGenTextures(1, &clouds_);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, cover.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    return clouds_;
}

} // namespace app::gl
