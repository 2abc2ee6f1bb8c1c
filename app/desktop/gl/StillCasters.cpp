/*
 * Counts how many frames in a row each caster address kept the same matrix and shape; endFrame
 * must close each frame, since it advances the number that marks entries as seen.
 */
#include "app/desktop/gl/StillCasters.h"

namespace app::gl {

bool StillCasters::still(const void* id, const engine::Mat4& model, const void* shape) {
    Entry& e = entries_[id];
    if (e.seen == frame_) return e.frames >= kStillFrames; // asked twice in one frame
    // Any change restarts the run at 1, as this frame already counts.
    e.frames = e.frames > 0 && e.model == model && e.shape == shape ? e.frames + 1 : 1;
    e.model = model;
    e.shape = shape;
    e.seen = frame_;
    return e.frames >= kStillFrames;
}

void StillCasters::endFrame() {
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.seen != frame_; });
    ++frame_;
}

} // namespace app::gl
