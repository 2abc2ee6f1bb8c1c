/*
 * Keeps clips in one process-wide map, built on first use; adding a name again replaces its clip,
 * and an unknown name finds null.
 */
#include "engine/animation/ClipLibrary.h"

namespace engine {

ClipLibrary& ClipLibrary::instance() {
    static ClipLibrary library;
    return library;
}

void ClipLibrary::add(std::string name, std::shared_ptr<AnimationClip> clip) { clips_[std::move(name)] = std::move(clip); }

std::shared_ptr<AnimationClip> ClipLibrary::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

} // namespace engine
