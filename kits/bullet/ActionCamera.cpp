#include "kits/bullet/ActionCamera.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

namespace kits {

using engine::Time;

std::function<bool()> ActionCamera::playRunning;

void ActionCamera::Awake() {
    if (!bullet) bullet = gameObject().getComponentInParent<Bullet>(true);
}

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
    if (!playing()) return;
    // A scale changed by someone else (the final camera, a pause) is theirs from then on.
    if (setScale_ >= 0.0f && Time::timeScale() != setScale_) return;
    const float scale = engine::lerp(Time::timeScale(), slowMotionScale, Time::unscaledDeltaTime() * easeSpeed);
    Time::setTimeScale(scale);
    setScale_ = Time::timeScale();
}

void ActionCamera::OnDisable() {
    if (setScale_ >= 0.0f && playing() && Time::timeScale() == setScale_) Time::setTimeScale(1.0f);
    setScale_ = -1.0f;
}

LONGSHOT_COMPONENT(ActionCamera) {
    type.field("bullet", &ActionCamera::bullet)
        .field("offset", &ActionCamera::offset)
        .field("slowMotionScale", &ActionCamera::slowMotionScale)
        .field("easeSpeed", &ActionCamera::easeSpeed)
        .field("lookAtTarget", &ActionCamera::lookAtTarget);
}

} // namespace kits
