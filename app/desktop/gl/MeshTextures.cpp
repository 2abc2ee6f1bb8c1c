/*
 * Reads pictures on first request, groups them by exact width and gives each a layer in its
 * group's texture array. get() only loads and records; the pixels reach the GPU in upload(), which
 * must run after the get() calls and before drawing. The pictures stay in memory because a group
 * that gains one is uploaded again whole. Slots handed out earlier stay valid, since the array
 * keeps its name and pictures are only appended.
 */
#include "app/desktop/gl/MeshTextures.h"

#include <algorithm>
#include <bit>

namespace app::gl {

namespace {
// The tallest layer kept: taller pictures are squeezed to it.
constexpr int kMaxHeight = 1024;
} // namespace

MeshTextures::~MeshTextures() {
    for (auto& [width, group] : groups_) glDeleteTextures(1, &group.array);
}

// A failed load is remembered as an empty slot too, so a missing file is tried once and not on
// every call.
MeshTextures::Slot MeshTextures::get(const std::string& path) {
    if (path.empty()) return {};
    if (auto it = slots_.find(path); it != slots_.end()) return it->second;
    Image image = loadImage(path.front() == '/' ? path : root_ + "/" + path);
    Slot slot;
    if (!image.rgba.empty()) {
        Group& group = groups_[image.width];
        if (!group.array) glGenTextures(1, &group.array);
        // Rounded up to a power of two, capped, and never lowered: 300 rows give 512, 1500 give
        // 2048 and then 1024. A taller newcomer raises the height of the whole group.
        group.height =
            std::max(group.height, std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(image.height))), kMaxHeight));
        // The layer is the count before the picture is added, so this has to come before
        // push_back.
        slot = {group.array, static_cast<float>(group.images.size())};
        group.images.push_back(std::move(image));
        group.dirty = true;
    }
    return slots_.emplace(path, slot).first->second;
}

void MeshTextures::upload(bool blendMips) {
    const GLint minFilter = blendMips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    for (auto& [width, group] : groups_) {
        if (!group.dirty) {
            // A group without new pictures needs at most a change of filter, when `blendMips`
            // differs from the last call.
            if (group.array && group.minFilter != minFilter) {
                glBindTexture(GL_TEXTURE_2D_ARRAY, group.array);
                glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, minFilter);
                group.minFilter = minFilter;
            }
            continue;
        }
        group.dirty = false;
        const auto layers = static_cast<GLsizei>(group.images.size());
        glBindTexture(GL_TEXTURE_2D_ARRAY, group.array);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (GLsizei i = 0; i < layers; ++i) {
            const Image& image = group.images[static_cast<std::size_t>(i)];
            // Each layer is brought to the group's size first, so every picture yields mip levels
            // of the same sizes.
            const std::vector<Image> levels = mipChain({width, group.height, stretchRows(image, group.height)});
            for (std::size_t level = 0; level < levels.size(); ++level) {
                const Image& m = levels[level];
                const auto l = static_cast<GLint>(level);
                // The first picture allocates each level for all layers; the later ones only fill
                // their own. Allocating again would discard the layers already written.
                if (i == 0)
                    glTexImage3D(GL_TEXTURE_2D_ARRAY, l, GL_RGBA8, m.width, m.height, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                                 nullptr);
                glTexSubImage3D(GL_TEXTURE_2D_ARRAY, l, 0, 0, i, m.width, m.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, m.rgba.data());
            }
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, minFilter);
        group.minFilter = minFilter;
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

// Row y comes from source row y * image.height / height, rounded down: 3 rows stretched to 4 take
// rows 0, 0, 1, 2. The product is 64-bit so that it cannot overflow, and a height of zero or less
// gives an empty result.
std::vector<std::uint8_t> stretchRows(const Image& image, int height) {
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> out(row * static_cast<std::size_t>(std::max(height, 0)));
    for (int y = 0; y < height; ++y) {
        const auto from = static_cast<std::size_t>(static_cast<long long>(y) * image.height / height);
        std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(from * row), row,
                    out.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    return out;
}

} // namespace app::gl
