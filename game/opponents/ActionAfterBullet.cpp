/*
 * Lets a character react to a notification chosen in content. Awake looks up the path mover and
 * animator and sets the mover's starting state, Start subscribes PerformAction, and PerformAction
 * picks the reaction by actionType. A missing mover or animator makes the matching reaction do
 * nothing.
 */
#include "game/opponents/ActionAfterBullet.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Registry.h"
#include "kits/path/PathMover.h"

namespace game {

void ActionAfterBullet::Awake() {
    mover = gameObject().getComponent<kits::PathMover>();
    // A runner stands until the action; a character that speeds up is on its way already.
    if (mover && actionType == ActionType::StartRunning) mover->setEnabled(false);
    if (mover && actionType == ActionType::IncreaseMovingSpeed) mover->setEnabled(true);
    // The animator may sit on the character below the object its path moves.
    animator = gameObject().getComponentInChildren<engine::Animator>(true);
}

void ActionAfterBullet::Start() {
    // Subscribed after Awake, so the mover and animator are already looked up when a notification
    // arrives.
    subscription_.subscribe(reactionNotification(performActionOn, false), this, &ActionAfterBullet::PerformAction);
}

void ActionAfterBullet::OnDisable() { subscription_.drop(); }

void ActionAfterBullet::PerformAction() {
    switch (actionType) {
    case ActionType::IncreaseMovingSpeed:
        return IncreaseMovingSpeed();
    case ActionType::StartRunning:
        return StartRunning();
    case ActionType::AnimatorTrigger:
        break;
    }
    // Also reached by a value outside the enum, which therefore acts as an animator trigger.
    AnimatorTrigger();
}

void ActionAfterBullet::AnimatorTrigger() {
    if (animator) animator->setTrigger(triggerName);
}

void ActionAfterBullet::StartRunning() {
    if (mover) mover->setEnabled(true);
}

void ActionAfterBullet::IncreaseMovingSpeed() {
    // Sets a fixed speed rather than adding to it, so repeated notifications do not build up.
    if (mover) mover->setSpeed(2.8f);
}

// Exists for the registration it performs at program start; the value itself is not read. The
// numbers must stay equal to those of the enum.
[[maybe_unused]] static const bool actionTypeNames = engine::registerEnum<ActionAfterBullet::ActionType>(
    "ActionType", {{"AnimatorTrigger", 0}, {"StartRunning", 1}, {"IncreaseMovingSpeed", 2}});

LONGSHOT_COMPONENT(ActionAfterBullet) {
    type.field("performActionOn", &ActionAfterBullet::performActionOn)
        .field("actionType", &ActionAfterBullet::actionType)
        .field("triggerName", &ActionAfterBullet::triggerName)
        .op("PerformAction", &ActionAfterBullet::PerformAction)
        .op("AnimatorTrigger", &ActionAfterBullet::AnimatorTrigger)
        .op("StartRunning", &ActionAfterBullet::StartRunning)
        .op("IncreaseMovingSpeed", &ActionAfterBullet::IncreaseMovingSpeed);
}

} // namespace game
