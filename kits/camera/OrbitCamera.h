#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kits {

// Orbits `targetToLook` at a fixed distance, always looking at it. Dragging turns it: drag()
// takes a screen-space delta; with useInput it reads the "Mouse X" and "Mouse Y" axes itself
// while "Fire1" (a touch) is held.
class OrbitCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetToLook;
    float distance = 5.0f;
    float xSpeed = 0.25f; // degrees of yaw per unit of horizontal drag
    float ySpeed = 0.25f; // degrees of pitch per unit of vertical drag
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    bool useInput = true;

    void Start() override;
    void LateUpdate() override;

    void drag(engine::Vec2 delta);
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

private:
    void place();

    float yaw_ = 0;
    float pitch_ = 0;
};

} // namespace kits
