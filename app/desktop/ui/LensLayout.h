#pragma once

#include "app/desktop/gl/LensPass.h"

#include <optional>

namespace app::ui {

// The scope lens being shown, if any: the first enabled engine::ScopeLens on an active interface
// element, placed where that element lands on a window of `windowPixels`.
std::optional<gl::Lens> shownLens(engine::Vec2 windowPixels);

} // namespace app::ui
