/*
 * Carries out animation clip events on the object's animator and can fail the mission. The delayed
 * operations share one stored wait, so a clip has to set WaitSeconds before it calls them. Each
 * delayed call runs as its own coroutine and can overlap others.
 */
#include "game/opponents/AnimatorEvents.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Registry.h"
#include "game/mission/GameStateManager.h"

#include <cmath>

namespace game {

namespace {
// A NaN or infinite wait would never end; it counts as no wait at all.
bool waits(float seconds) { return std::isfinite(seconds) && seconds > 0.0f; }
} // namespace

void AnimatorEvents::Awake() { animator = gameObject().getComponent<engine::Animator>(); }

void AnimatorEvents::SetBoolTrue(std::string name) {
    if (animator) animator->setBool(name, true);
}

void AnimatorEvents::SetBoolFalse(std::string name) {
    if (animator) animator->setBool(name, false);
}

void AnimatorEvents::BoolTrueAfterResume(std::string name) {
    // Without a positive, finite wait nothing is started, so the flag is left unchanged.
    if (waits(waitSeconds_)) startCoroutine(boolAfterWait(std::move(name), true));
}

void AnimatorEvents::BoolFalseAfterResume(std::string name) {
    if (waits(waitSeconds_)) startCoroutine(boolAfterWait(std::move(name), false));
}

void AnimatorEvents::TriggerAfterResume(std::string name) {
    if (waits(waitSeconds_)) startCoroutine(triggerAfterWait(std::move(name)));
}

// The name is taken by value because the coroutine outlives the call that started it.
engine::Routine AnimatorEvents::boolAfterWait(std::string name, bool value) {
    co_await engine::waitForSeconds(waitSeconds_);
    // Tested after the wait, since the animator may have gone in the meantime.
    if (animator) animator->setBool(name, value);
}

engine::Routine AnimatorEvents::triggerAfterWait(std::string name) {
    co_await engine::waitForSeconds(waitSeconds_);
    if (animator) animator->setTrigger(name);
}

void AnimatorEvents::LevelFailAfterResume(float time) {
    // The two delays add up: a stored wait of 1.5 and a time of 2 pass 3.5 on to the game state
    // manager.
    if (GameStateManager* gsm = GameStateManager::instance.get()) gsm->LevelFailed(WaitSeconds() + time);
}

// In content, WaitSeconds is the setter, while the C++ method of that name is the getter.
LONGSHOT_COMPONENT(AnimatorEvents) {
    type.op("SetBoolTrue", &AnimatorEvents::SetBoolTrue)
        .op("SetBoolFalse", &AnimatorEvents::SetBoolFalse)
        .op("BoolTrueAfterResume", &AnimatorEvents::BoolTrueAfterResume)
        .op("BoolFalseAfterResume", &AnimatorEvents::BoolFalseAfterResume)
        .op("TriggerAfterResume", &AnimatorEvents::TriggerAfterResume)
        .op("LevelFailAfterResume", &AnimatorEvents::LevelFailAfterResume)
        .op("WaitSeconds", &AnimatorEvents::SetWaitSeconds);
}

} // namespace game
