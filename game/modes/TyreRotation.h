#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// A spinning wheel: turns its own object by `speed` × `rotationVector` degrees about its local
// axes every frame (per frame, not per second; 0 stops it).
class TyreRotation : public engine::Component {
public:
    engine::Vec3 rotationVector{1.0f, 0.0f, 0.0f};
    float speed = 0.0f;

    void Update() override;
};

} // namespace game
