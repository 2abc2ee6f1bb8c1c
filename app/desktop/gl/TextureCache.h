#pragma once

#include <epoxy/gl.h>
#include <map>
#include <string>

namespace app::gl {

struct Texture {
    GLuint id = 0;
    int width = 1;
    int height = 1;
};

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
