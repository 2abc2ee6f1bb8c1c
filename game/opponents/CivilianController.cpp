/*
 * Gets a civilian animating and walking at scene start. Awake finds the animator and path mover,
 * then Start runs CivilianEvent, which applies the animator flags, the walk and the trigger in
 * that order, each behind its own switch. CivilianEvent is also registered as an operation, so it
 * can be run again by name.
 */
#include "game/opponents/CivilianController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Registry.h"
#include "kits/path/PathMover.h"

namespace game {

// The animator may sit on the character below the object its path moves.
void CivilianController::Awake() {
    animator = gameObject().getComponentInChildren<engine::Animator>(true);
    mover_ = gameObject().getComponent<kits::PathMover>();
}

void CivilianController::Start() { CivilianEvent(); }

void CivilianController::CivilianEvent() {
    if (setTrueAnim && animator)
        for (const std::string& name : boolAnimName) animator->setBool(name, true);
    // The mover must sit on this very object; without one the walk is skipped and the animator
    // trigger still fires.
    if (canMove && mover_) {
        mover_->startMove();
        mover_->setSpeed(static_cast<float>(startSpeed));
    }
    if (TriggerAnim && animator) animator->setTrigger(triggerAnimName);
}

LONGSHOT_COMPONENT(CivilianController) {
    type.field("setTrueAnim", &CivilianController::setTrueAnim)
        .field("boolAnimName", &CivilianController::boolAnimName)
        .field("TriggerAnim", &CivilianController::TriggerAnim)
        .field("triggerAnimName", &CivilianController::triggerAnimName)
        .field("canMove", &CivilianController::canMove)
        .field("startSpeed", &CivilianController::startSpeed)
        .op("CivilianEvent", &CivilianController::CivilianEvent);
}

} // namespace game
