/*
 * Places the camera relative to its bullet each LateUpdate and then eases the world's time scale
 * down through a request made in its own name. yielded_ records that a newer request has taken
 * over, after which the camera only follows until it is disabled.
 */
#include "kits/bullet/ActionCamera.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "kits/bullet/SlowMotionGate.h"

namespace kits {

using engine::Time;

namespace {
// Without a gate, play counts as running.
bool playing() {
    const SlowMotionGate* gate = SlowMotionGate::instance.get();
    return !gate || gate->playRunning();
}
} // namespace

void ActionCamera::Awake() {
    if (!bullet) bullet = gameObject().getComponentInParent<Bullet>(true);
}

void ActionCamera::OnEnable() { instance = this; }

void ActionCamera::LateUpdate() {
    follow();
    easeTime();
}

void ActionCamera::follow() {
    const Bullet* b = bullet.get();
    if (!b) return;
    const engine::Transform& bt = b->transform();
    const engine::Quat flight = engine::lookRotation(b->forward);
    const engine::Vec3 at = bt.position() + flight * offset;
    if (const engine::GameObject* target = lookAtTarget.get())
        transform().setPositionAndRotation(at, engine::lookRotation(target->transform().position() - at));
    else
        transform().setPositionAndRotation(at, flight);
}

void ActionCamera::easeTime() {
    if (yielded_ || !playing()) return;
    engine::TimeScale& scale = Time::scale();
    // Only an existing request can be overtaken; before the first one, not being the newest means
    // nothing.
    if (scale.hasRequest(*this) && !scale.isNewest(*this)) {
        scale.release(*this);
        yielded_ = true;
        return;
    }
    // With the scale at 1, a frame of 1/60 s closes 3/60 = 0.05 of the gap to 0.1, giving 0.955.
    scale.request(*this, engine::lerp(Time::timeScale(), slowMotionScale, Time::unscaledDeltaTime() * easeSpeed));
}

void ActionCamera::OnDisable() {
    instance.clear(this);
    Time::scale().release(*this);
    // Lets the camera slow time again when it is next enabled.
    yielded_ = false;
}

LONGSHOT_COMPONENT(ActionCamera) {
    type.field("bullet", &ActionCamera::bullet)
        .field("offset", &ActionCamera::offset)
        .field("slowMotionScale", &ActionCamera::slowMotionScale)
        .field("easeSpeed", &ActionCamera::easeSpeed)
        .field("lookAtTarget", &ActionCamera::lookAtTarget);
}

} // namespace kits
