#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "kits/bullet/Bullet.h"

#include <functional>

namespace kits {

// The bullet camera: rides with a bullet in flight, a little behind and beside it, and slows the
// world down while it does. The slow motion eases in real time toward its own scale, and only while
// the game says play is running; when the camera goes it gives back normal speed, unless someone
// else has set the time scale since.
class ActionCamera : public engine::Component {
public:
    engine::Ref<Bullet> bullet;               // the Bullet on this object or above when unset
    engine::Vec3 offset{0.25f, 0.08f, -0.9f}; // in the bullet's frame
    float slowMotionScale = 0.1f;
    float easeSpeed = 3.0f;                       // share of the gap closed per real second
    engine::Ref<engine::GameObject> lookAtTarget; // looked at instead of along the flight

    // Whether play is running; the game installs it. Unset counts as running.
    static std::function<bool()> playRunning;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    void setLookAt(engine::GameObject* target) { lookAtTarget = target; }

private:
    static bool playing() { return !playRunning || playRunning(); }
    void follow();
    void easeTime();

    float setScale_ = -1.0f; // the time scale this camera last set; negative: none
};

} // namespace kits
