#pragma once

#include "engine/animation/AnimationClip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Finds a clip by the name a controller document uses for it; null when unknown.
using ClipResolver = std::function<std::shared_ptr<AnimationClip>(const std::string& name)>;

// Clips built into the engine (the humanoid set, "humanoid/Walk"), by name, so controller
// documents can use them without a clip file.
class ClipLibrary {
public:
    static ClipLibrary& instance();

    void add(std::string name, std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> find(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips_;
};

} // namespace engine
