/*
 * Loads image files into GL textures, keeping one entry per requested path, and builds mip levels
 * on the CPU for callers that upload them themselves. A lookup that misses decodes the file,
 * uploads it with mipmaps and stores the result; a failed load stores the white texture instead.
 * Construction, lookups and destruction all make GL calls, so a context must be current for each.
 */
#include "app/desktop/gl/TextureCache.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stb_image.h>

namespace app::gl {

namespace {

// Leaves the new texture bound and the unpack alignment at 1. Without mipmaps the minifying filter
// must be a plain one, because GL's default expects levels that would not exist here.
GLuint upload(const unsigned char* rgba, int width, int height, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return id;
}

} // namespace

TextureCache::TextureCache(std::string contentRoot) : root_(std::move(contentRoot)) {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_.id = upload(white, 1, 1, false);
}

TextureCache::~TextureCache() {
    // Paths that failed to load share white's id, so they are skipped here and that texture is
    // deleted once, below.
    for (auto& [path, t] : textures_)
        if (t.id != white_.id) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_.id);
}

const Texture& TextureCache::get(const std::string& path) {
    if (path.empty()) return white_;
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    const Image image = loadImage(path.front() == '/' ? path : root_ + "/" + path);
    // Starting from white means a failed load is stored too, and the file is not tried again.
    Texture t = white_;
    if (!image.rgba.empty()) t = {upload(image.rgba.data(), image.width, image.height, true), image.width, image.height};
    return textures_.emplace(path, t).first->second;
}

std::vector<Image> mipChain(Image base) {
    std::vector<Image> chain;
    chain.push_back(std::move(base));
    // Both sides must reach 1, so a long picture goes on shrinking in one direction: 4x1, 2x1,
    // 1x1.
    while (chain.back().width > 1 || chain.back().height > 1) {
        // This reference points into chain and is good only until the push_back below, which may
        // move the elements.
        const Image& big = chain.back();
        Image small;
        small.width = std::max(big.width / 2, 1);
        small.height = std::max(big.height / 2, 1);
        small.rgba.resize(static_cast<std::size_t>(small.width) * static_cast<std::size_t>(small.height) * 4);
        // Clamping matters once a side is 1: for a 4x1 picture the row 2 * y + 1 is 1, which is
        // read as row 0 again.
        auto at = [&](int x, int y, int c) {
            x = std::min(x, big.width - 1);
            y = std::min(y, big.height - 1);
            return static_cast<int>(
                big.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(big.width) + static_cast<std::size_t>(x)) * 4 +
                         static_cast<std::size_t>(c)]);
        };
        for (int y = 0; y < small.height; ++y)
            for (int x = 0; x < small.width; ++x)
                for (int c = 0; c < 4; ++c) {
                    // The average is rounded to nearest by adding 2 before dividing: a sum of 6
                    // gives 2, not 1.
                    const int sum =
                        at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
                    small.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(small.width) +
                                static_cast<std::size_t>(x)) *
                                   4 +
                               static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
        chain.push_back(std::move(small));
    }
    return chain;
}

Image loadImage(const std::string& file) {
    int w = 0, h = 0, channels = 0;
    // Images are stored top row first; GL's texture origin is the bottom left.
    stbi_set_flip_vertically_on_load(1);
    // The last argument asks for four channels whatever the file holds, so the copy below can
    // count on w * h * 4 bytes.
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    Image image;
    if (!pixels) {
        engine::log::warn("texture {}: {}", file, stbi_failure_reason() ? stbi_failure_reason() : "cannot read");
        return image;
    }
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return image;
}

} // namespace app::gl
