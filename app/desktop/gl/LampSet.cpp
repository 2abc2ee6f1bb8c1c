#include "app/desktop/gl/LampSet.h"

#include <algorithm>

namespace app::gl {

void LampSet::add(engine::Vec3 position, float range, engine::Vec3 color) {
    if (count_ < kMost) lamps_[count_++] = {position, std::max(range, 0.1f), color};
}

unsigned LampSet::reaching(const engine::Bounds& box) const {
    unsigned mask = 0;
    const engine::Vec3 lo = box.min(), hi = box.max();
    for (std::size_t i = 0; i < count_; ++i) {
        const Lamp& l = lamps_[i];
        const engine::Vec3 off = l.position - glm::clamp(l.position, lo, hi);
        if (glm::dot(off, off) < l.range * l.range) mask |= 1u << i;
    }
    return mask;
}

void LampSet::pack(unsigned mask, Packed& out) const {
    out.count = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        if (!(mask & (1u << i))) continue;
        const Lamp& l = lamps_[i];
        const auto at = static_cast<std::size_t>(out.count++);
        out.positions[at] = engine::Vec4(l.position, 1.0f / l.range);
        out.colors[at] = l.color;
    }
}

} // namespace app::gl
