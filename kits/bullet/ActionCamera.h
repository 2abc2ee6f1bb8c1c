#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/runtime/Providers.h"
#include "kits/bullet/Bullet.h"

namespace kits {

// The bullet camera: rides with a bullet in flight, a little behind and beside it, and slows the
// world down while it does. The slow motion is a time-scale request that eases in real time toward
// its own scale, and only while the game says play is running (SlowMotionGate). Once someone else
// has the newer word on the time scale (the final camera, a pause) it is theirs; the request ends
// with the camera.
class ActionCamera : public engine::Component {
public:
    engine::Ref<Bullet> bullet;               // the Bullet on this object or above when unset
    engine::Vec3 offset{0.25f, 0.08f, -0.9f}; // in the bullet's frame
    float slowMotionScale = 0.1f;
    float easeSpeed = 3.0f;                       // share of the gap closed per real second
    engine::Ref<engine::GameObject> lookAtTarget; // looked at instead of along the flight

    static inline engine::Instance<ActionCamera> instance; // the bullet camera in flight, if any

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    void setLookAt(engine::GameObject* target) { lookAtTarget = target; }

private:
    void follow();
    void easeTime();

    bool yielded_ = false; // someone else took the time scale over
};

} // namespace kits
