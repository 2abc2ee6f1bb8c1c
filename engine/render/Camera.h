#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

// A view into the world. The renderer draws every enabled camera by ascending depth, each with
// its own field of view, viewport and layer mask.
class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    unsigned cullingMask = 0xFFFFFFFFu; // layers drawn
    bool clearDepthOnly = false;        // overlay cameras keep the colour of cameras drawn before
    Vec4 backgroundColor{0.45f, 0.62f, 0.85f, 1.0f};
    Vec4 viewport{0, 0, 1, 1}; // x, y, width, height in 0..1 of the screen

    // First enabled camera on an active object tagged "MainCamera", else the first enabled one.
    static Camera* main();
    static std::vector<Camera*> allCameras(); // enabled, active, sorted by depth

    float aspect() const;
    Mat4 viewMatrix() const; // world to camera, right-handed GL convention
    Mat4 projectionMatrix() const;
    // Screen point in pixels (origin bottom left); z is the distance in front of the camera.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Ray screenPointToRay(Vec2 screen) const;
};

} // namespace engine
