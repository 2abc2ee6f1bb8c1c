#pragma once

#include "engine/core/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <variant>

namespace game {

// The loading screen a controller shows while a scene loads: the screen object, its radial
// progress image and its percent label. Any of them may be missing.
struct LoadingDisplay {
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::Image> radial;
    engine::Ref<engine::Text> text;

    void reset() const; // fill 0, empty label, screen shown
    void show(float progress, const std::string& suffix) const;
};

using SceneTarget = std::variant<int, std::string>; // build index or scene name

// The progress-showing scene load shared by the start-up, the level selection and the mission
// screens. `handle` is the owner's own load handle; `suffix` follows the percent number ("%", or
// " %" in the start-up); `resetDisplay` clears the display first. The routine belongs to its owner
// and ends with it when the new scene replaces the old one.
engine::Routine LoadTheLevel(std::shared_ptr<engine::AsyncOperation>* handle, SceneTarget target, LoadingDisplay display,
                             std::string suffix, bool resetDisplay);

// Percent label for a progress value: progress x 100 truncated toward zero, then the suffix.
std::string progressText(float progress, const std::string& suffix);

} // namespace game
