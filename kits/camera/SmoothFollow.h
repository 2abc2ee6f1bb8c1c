#pragma once

#include "engine/core/Component.h"

namespace kits {

// Keeps its object behind and above a target, easing height and heading toward the target's,
// and looking at it. Runs after everything has moved (LateUpdate), in game time.
class SmoothFollow : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float distance = 10.0f; // behind the target, on the ground plane
    float height = 5.0f;    // above the target
    float damping = 3.0f;   // per second; 0 follows rigidly

    void setTarget(engine::Transform* t) { target = t ? &t->gameObject() : nullptr; }
    void LateUpdate() override;
    // Places the camera at its resting spot at once (no easing).
    void snap();

private:
    void place(float blend);
};

} // namespace kits
