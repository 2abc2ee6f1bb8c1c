#pragma once

#include "app/desktop/gl/TextureCache.h"

#include <epoxy/gl.h>
#include <map>
#include <string>
#include <vector>

namespace app::gl {

// The content textures of meshes, packed by width into texture arrays of one layer each (pictures
// stretched to the array's height), so that meshes with different pictures still draw in one call:
// the layer travels with each instance. A missing or unreadable file draws as plain colour.
class MeshTextures {
public:
    struct Slot {
        GLuint array = 0; // 0: plain colour
        float layer = 0.0f;
    };

    explicit MeshTextures(std::string contentRoot) : root_(std::move(contentRoot)) {}
    ~MeshTextures();
    MeshTextures(const MeshTextures&) = delete;
    MeshTextures& operator=(const MeshTextures&) = delete;

    // Where the texture at a content path (or absolute path) lives; loaded on first use.
    Slot get(const std::string& path);
    // Uploads the arrays that gained a picture since the last call; before drawing. `blendMips`:
    // sample between two mip levels (trilinear) rather than the nearest one.
    void upload(bool blendMips);

private:
    struct Group {
        GLuint array = 0;
        int height = 1; // of every layer
        std::vector<Image> images;
        bool dirty = false;
        GLint minFilter = 0; // as last set
    };

    std::string root_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::map<int, Group> groups_; // by width
};

// A picture stretched (nearest row) to `height` rows: rows of windows stay crisp.
std::vector<std::uint8_t> stretchRows(const Image& image, int height);

} // namespace app::gl
