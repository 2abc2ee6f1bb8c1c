/*
 * Collects a frame's lamps, tests their reach against boxes and packs them for the shader.
 */
#include "app/desktop/gl/LampSet.h"

#include <algorithm>

namespace app::gl {

void LampSet::add(engine::Vec3 position, float range, engine::Vec3 color) {
    // The minimum range keeps pack's 1 / range finite.
    if (count_ < kMost) lamps_[count_++] = {position, std::max(range, 0.1f), color};
}

unsigned LampSet::reaching(const engine::Bounds& box) const {
    unsigned mask = 0;
    const engine::Vec3 lo = box.min(), hi = box.max();
    for (std::size_t i = 0; i < count_; ++i) {
        const Lamp& l = lamps_[i];
        // The offset from the box's nearest point, zero for a lamp inside.
        const engine::Vec3 off = l.position - glm::clamp(l.position, lo, hi);
        if (glm::dot(off, off) < l.range * l.range) mask |= 1u << i;
    }
    return mask;
}

float LampSet::code(unsigned mask) {
    unsigned count = 0, indices = 0;
    for (unsigned i = 0; i < kMost && count < kPerSurface; ++i)
        if (mask & (1u << i)) indices |= i << (3 * count++);
    // Lamps 0 and 2 give 2 | 16 << 3 = 130; 21 bits at most fit a float exactly.
    return static_cast<float>(count | indices << 3);
}

void LampSet::pack(Packed& out) const {
    for (std::size_t i = 0; i < count_; ++i) {
        out.positions[i] = engine::Vec4(lamps_[i].position, 1.0f / lamps_[i].range);
        out.colors[i] = lamps_[i].color;
    }
}

} // namespace app::gl
