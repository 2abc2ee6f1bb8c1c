#pragma once

#include <cstdint>
#include <epoxy/gl.h>
#include <map>
#include <string>
#include <vector>

namespace app::gl {

struct Texture {
    GLuint id = 0;
    int width = 1;
    int height = 1;
};

// A picture read from a PNG file, RGBA, bottom row first (GL's texture origin). Empty when the file
// cannot be read, which is logged.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};
Image loadImage(const std::string& file);
// The picture and its smaller copies, each half the last (2x2 box filter) down to 1x1: uploaded
// as mip levels. Made on the CPU, where a software renderer's own mipmapping of texture arrays
// costs far more.
std::vector<Image> mipChain(Image base);

// Textures by content path (or absolute path), loaded from PNG on first use and kept for the run. A missing or
// unreadable file is logged once and draws as plain white, so the material's colour still shows.
class TextureCache {
public:
    explicit TextureCache(std::string contentRoot);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Texture& get(const std::string& path);
    const Texture& white() const { return white_; }

private:
    std::string root_;
    Texture white_;
    std::map<std::string, Texture, std::less<>> textures_;
};

} // namespace app::gl
