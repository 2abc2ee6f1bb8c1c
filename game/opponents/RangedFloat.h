#pragma once

namespace game {

// A designer's range of values; a random value from it is drawn where it is used.
struct RangedFloat {
    float minValue = 1.0f;
    float maxValue = 1.0f;
};

} // namespace game
