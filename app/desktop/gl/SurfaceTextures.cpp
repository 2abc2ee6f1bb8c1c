#include "app/desktop/gl/SurfaceTextures.h"

#include "engine/render/SurfacePatterns.h"

#include <algorithm>
#include <chrono>

namespace app::gl {

namespace {

constexpr int kCloudSize = 256;

GLuint makeArray(int size) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D_ARRAY, id);
    for (int level = 0, side = size; side >= 1; ++level, side /= 2)
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, side, side, engine::kSurfaceCount, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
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

void SurfaceTextures::prepare(int size) {
    if (!pendingClouds_.valid() && !clouds_) pendingClouds_ = std::async(std::launch::async, engine::generateClouds, kCloudSize);
    if (size <= 0 || size == size_ || size == pendingSize_) return;
    // Each kind on its own thread: the patterns are pure functions.
    pending_.clear();
    for (int kind = 0; kind < engine::kSurfaceCount; ++kind)
        pending_.push_back(std::async(std::launch::async, [kind, size] {
            engine::SurfaceImage image = engine::generateSurface(static_cast<engine::Surface>(kind), size);
            return Made{mipChain({size, size, std::move(image.albedo)}), mipChain({size, size, std::move(image.normal)})};
        }));
    pendingSize_ = size;
}

void SurfaceTextures::ensure(int size) {
    if (size == size_) return;
    release();
    if (size <= 0) return;
    prepare(size);
    size_ = size;
    albedo_ = makeArray(size);
    relief_ = makeArray(size);
    for (int kind = 0; kind < engine::kSurfaceCount; ++kind) {
        const Made made = pending_[static_cast<std::size_t>(kind)].get();
        for (std::size_t level = 0; level < made.albedo.size(); ++level) {
            const auto l = static_cast<GLint>(level);
            const int side = made.albedo[level].width;
            glBindTexture(GL_TEXTURE_2D_ARRAY, albedo_);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, l, 0, 0, kind, side, side, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            made.albedo[level].rgba.data());
            glBindTexture(GL_TEXTURE_2D_ARRAY, relief_);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, l, 0, 0, kind, side, side, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            made.relief[level].rgba.data());
        }
    }
    pending_.clear();
    pendingSize_ = 0;
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

namespace {
template <class T> bool done(const std::future<T>& f) {
    return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
} // namespace

bool SurfaceTextures::ready(int size) const {
    if (size == size_) return true;
    return size == pendingSize_ && std::all_of(pending_.begin(), pending_.end(), done<Made>);
}

bool SurfaceTextures::cloudsReady() const { return clouds_ || done(pendingClouds_); }

GLuint SurfaceTextures::clouds() {
    if (clouds_) return clouds_;
    prepare(0);
    const std::vector<std::uint8_t> cover = pendingClouds_.get();
    constexpr int kSize = kCloudSize;
    glGenTextures(1, &clouds_);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Four bytes a texel though one is read: the software renderer samples RGBA8 on its fast path,
    // a single channel on a slower one (a sixth of the sky's cost).
    std::vector<std::uint8_t> rgba(cover.size() * 4);
    for (std::size_t i = 0; i < cover.size(); ++i) std::fill_n(rgba.begin() + static_cast<std::ptrdiff_t>(i * 4), 4, cover[i]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // No mip levels: the cover is soft and fades out before the horizon squeezes it much, and a
    // software renderer would pay for the level of detail on every sky pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    return clouds_;
}

} // namespace app::gl
