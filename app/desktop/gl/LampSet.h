#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

#include <array>
#include <cstddef>

namespace app::gl {

// The lamps lighting a frame, nearest first, and which of them reach a box. A software renderer
// runs the lamp loop on every pixel of a draw whatever the lamps reach, so runs of draws that no
// lamp reaches get the lit program without the loop, and each copy in the others loops over only
// the lamps that reach its box (their indices come with the copy, `code`).
class LampSet {
public:
    static constexpr std::size_t kMost = 8;       // the shader's arrays
    static constexpr std::size_t kPerSurface = 6; // lamps one copy is lit by, the nearest

    // Arrays for the shader: xyz and 1 / range; colour times intensity.
    struct Packed {
        std::array<engine::Vec4, kMost> positions{};
        std::array<engine::Vec3, kMost> colors{};
    };

    void clear() { count_ = 0; }
    // Ignored once kMost lamps are in.
    void add(engine::Vec3 position, float range, engine::Vec3 color);
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // Bit i set: lamp i's reach touches `box`.
    unsigned reaching(const engine::Bounds& box) const;
    // The lamps of `mask` for the shader, exact in a float: how many (at most kPerSurface, the
    // nearest), then their indices, three bits each from bit 3 up.
    static float code(unsigned mask);
    void pack(Packed& out) const;

private:
    struct Lamp {
        engine::Vec3 position;
        float range;
        engine::Vec3 color;
    };
    std::array<Lamp, kMost> lamps_{};
    std::size_t count_ = 0;
};

} // namespace app::gl
