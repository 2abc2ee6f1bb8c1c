/*
 * Waits for the one notification chosen by performActionOn and answers it by setting a path
 * mover's speed and, if asked, an animator trigger. Start opens the subscription and OnDisable
 * drops it, so a disabled component no longer reacts. A missing spline or animator just skips its
 * part.
 */
#include "game/opponents/RunWhenBulletFire.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Registry.h"
#include "kits/path/PathMover.h"

namespace game {

void RunWhenBulletFire::Start() {
    // Every value but the gun shot means an enemy death.
    subscription_.subscribe(reactionNotification(performActionOn, true), this, &RunWhenBulletFire::SetMovingSpeed);
}

void RunWhenBulletFire::OnDisable() { subscription_.drop(); }

void RunWhenBulletFire::SetMovingSpeed() {
    // Clearing the flag makes the restart happen once; later notifications only set the speed and
    // the trigger again.
    if (isStopped && spline) {
        isStopped = false;
        spline->resume();
        spline->startMove();
    }
    if (spline) spline->setSpeed(speedAfterBullet);
    if (isCustomAnimator && animator) animator->setTrigger(customTriggerName);
}

LONGSHOT_COMPONENT(RunWhenBulletFire) {
    type.field("performActionOn", &RunWhenBulletFire::performActionOn)
        .field("spline", &RunWhenBulletFire::spline)
        .field("animator", &RunWhenBulletFire::animator)
        .field("speedAfterBullet", &RunWhenBulletFire::speedAfterBullet)
        .field("isCustomAnimator", &RunWhenBulletFire::isCustomAnimator)
        .field("customTriggerName", &RunWhenBulletFire::customTriggerName)
        .field("isStopped", &RunWhenBulletFire::isStopped)
        .op("SetMovingSpeed", &RunWhenBulletFire::SetMovingSpeed);
}

} // namespace game
