/*
 * Turns drag into yaw and pitch and places the camera on a sphere around its target. Start() seeds
 * the angles from the current view, drag() changes them, and LateUpdate() applies input before
 * place() derives the pose from them.
 */
#include "kits/camera/OrbitCamera.h"

#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"

#include <algorithm>
#include <cmath>

namespace kits {

using engine::Vec3;

void OrbitCamera::Start() {
    // Begin from the current view so the first frame does not jump.
    const Vec3 e = transform().eulerAngles();
    yaw_ = e.y;
    // Euler angles may read 350 for a view tilted by -10. Wrapping gives -10, which the default
    // limits keep; unwrapped, it would clamp to 80.
    pitch_ = std::remainder(e.x, 360.0f);
    pitch_ = std::clamp(pitch_, yMinLimit, yMaxLimit);
}

void OrbitCamera::drag(engine::Vec2 delta) {
    yaw_ = std::remainder(yaw_ + delta.x * xSpeed, 360.0f);
    // Positive vertical drag lowers pitch: 40 units at 0.25 take off 10 degrees.
    pitch_ = std::clamp(pitch_ - delta.y * ySpeed, yMinLimit, yMaxLimit);
}

void OrbitCamera::LateUpdate() {
    if (useInput && engine::Input::getButton(engine::VirtualInput::kFire1))
        drag({engine::Input::getAxis(engine::VirtualInput::kMouseX), engine::Input::getAxis(engine::VirtualInput::kMouseY)});
    place();
}

void OrbitCamera::place() {
    engine::GameObject* go = targetToLook.get();
    if (!go) return;
    const Vec3 centre = go->transform().position();
    const engine::Quat rot = engine::fromEuler(Vec3(pitch_, yaw_, 0));
    transform().setPositionAndRotation(centre - rot * engine::kForward * distance, rot);
}

LONGSHOT_COMPONENT(OrbitCamera) {
    type.field("targetToLook", &OrbitCamera::targetToLook)
        .field("distance", &OrbitCamera::distance)
        .field("xSpeed", &OrbitCamera::xSpeed)
        .field("ySpeed", &OrbitCamera::ySpeed)
        .field("yMinLimit", &OrbitCamera::yMinLimit)
        .field("yMaxLimit", &OrbitCamera::yMaxLimit)
        .field("useInput", &OrbitCamera::useInput);
}

} // namespace kits
