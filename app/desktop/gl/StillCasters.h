#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <unordered_map>

namespace app::gl {

// Which shadow casters have held still, so the sun's depth of them can be kept from frame to frame
// and only what moves drawn again. Renderers are known by address.
class StillCasters {
public:
    // Frames a caster must stand in one place before it counts as still.
    static constexpr int kStillFrames = 10;

    // Records where `id` is this frame and what it draws (`shape`); true once it has stood there
    // with that shape for kStillFrames frames.
    bool still(const void* id, const engine::Mat4& model, const void* shape);
    // Forgets what was not seen this frame (destroyed or hidden renderers).
    void endFrame();

private:
    struct Entry {
        engine::Mat4 model;
        const void* shape = nullptr;
        int frames = 0; // in a row at this place
        std::uint32_t seen = 0;
    };
    std::unordered_map<const void*, Entry> entries_;
    std::uint32_t frame_ = 1;
};

} // namespace app::gl
