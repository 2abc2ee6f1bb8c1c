#pragma once

#include "engine/core/Math.h"

#include <string>

namespace kits {

// One of the game's own promotional spots, as the local advertising service shows it.
struct AdSpot {
    std::string headline;
    std::string body;
    std::string action; // the call to action under the text
    engine::Vec4 accent{0.85f, 0.55f, 0.15f, 1.0f};
};

} // namespace kits
