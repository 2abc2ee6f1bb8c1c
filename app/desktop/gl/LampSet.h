#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

#include <array>
#include <cstddef>

namespace app::gl {

// The lamps lighting a frame, nearest first, and which of them reach a box. A software renderer
// runs the lamp loop on every pixel of a draw whatever the lamps reach, so each run of draws gets
// only the lamps whose reach touches one of its boxes, and runs that no lamp reaches the lit
// program without the loop.
class LampSet {
public:
    static constexpr std::size_t kMost = 8; // the shader's arrays

    // Arrays for the shader: xyz and 1 / range; colour times intensity.
    struct Packed {
        std::array<engine::Vec4, kMost> positions{};
        std::array<engine::Vec3, kMost> colors{};
        int count = 0;
    };

    void clear() { count_ = 0; }
    // Ignored once kMost lamps are in.
    void add(engine::Vec3 position, float range, engine::Vec3 color);
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // Bit i set: lamp i's reach touches `box`.
    unsigned reaching(const engine::Bounds& box) const;
    // The lamps of `mask`, in order.
    void pack(unsigned mask, Packed& out) const;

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
