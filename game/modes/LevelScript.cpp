/*
 * Helpers that the level scripts call from their updates, in three groups: tests on characters,
 * bars and input, actions on characters and movers, and outcome requests to the mission
 * controller. They keep no state, so a caller must hold its own latch or an outcome is requested
 * again on every update in which its condition holds. Empty references are absorbed here, which
 * lets the scripts pass theirs on unchecked.
 */
#include "game/modes/LevelScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "game/mission/GameStateManager.h"
#include "game/opponents/DamageManager.h"
#include "kits/path/PathMover.h"

#include <string>

namespace game::levelscript {

namespace {

// Looked up on every request rather than kept, so no pointer to the controller is held between
// calls.
GameStateManager* mission() {
    GameStateManager* gsm = GameStateManager::instance.get();
    if (!gsm) engine::log::warn("level script: no mission controller to ask");
    return gsm;
}

} // namespace

bool dead(const engine::Ref<DamageManager>& who) { return who && who->isDead; }

bool allDead(std::initializer_list<const engine::Ref<DamageManager>*> who) {
    for (const engine::Ref<DamageManager>* w : who)
        if (!dead(*w)) return false;
    // An empty list has no living member to fail the loop; without this test it would count as a
    // win.
    return who.size() > 0;
}

bool anyDead(std::initializer_list<const engine::Ref<DamageManager>*> who) {
    for (const engine::Ref<DamageManager>* w : who)
        if (dead(*w)) return true;
    return false;
}

bool headShot(const engine::Ref<DamageManager>& who) { return who && who->isHeadShot; }

bool emptied(const engine::Ref<engine::Slider>& bar) { return bar && bar->value() <= 0.0f; }

// Unset bars are passed over, so one missing bar doesn't hide another that has run out.
bool anyEmptied(std::initializer_list<const engine::Ref<engine::Slider>*> bars) {
    for (const engine::Ref<engine::Slider>* b : bars)
        if (emptied(*b)) return true;
    return false;
}

bool fireHeld() { return engine::Input::getButton(engine::VirtualInput::kFire1); }

void release(const engine::Ref<DamageManager>& who) {
    if (!who) return;
    engine::Animator* animator = who->gameObject().getComponentInChildren<engine::Animator>(true);
    if (!animator) return;
    animator->setEnabled(true);
    animator->setBool("finished", true);
}

// The search starts from the character and goes to its parents; an empty reference gives null,
// which setSpeed accepts.
kits::PathMover* moverOf(const engine::Ref<DamageManager>& who) {
    return who ? who->gameObject().getComponentInParent<kits::PathMover>(true) : nullptr;
}

void setSpeed(kits::PathMover* mover, float speed) {
    if (mover) mover->setSpeed(speed);
}

void hostageRules(const engine::Ref<DamageManager>& captor, const engine::Ref<DamageManager>& hostage, bool& captorLatch,
                  bool& hostageLatch) {
    // Two separate ifs, not an else: a death of one side doesn't stop the other side's check, in
    // this update or a later one.
    if (!captorLatch && dead(captor)) {
        captorLatch = true;
        release(hostage);
        completed(2.5f);
    }
    if (!hostageLatch && dead(hostage)) {
        hostageLatch = true;
        release(captor);
        failed(2.0f);
    }
}

void completed(float seconds) {
    if (GameStateManager* gsm = mission()) gsm->LevelCompleted(seconds);
}

void failed(float seconds) {
    if (GameStateManager* gsm = mission()) gsm->LevelFailed(seconds);
}

void failedNow() {
    if (GameStateManager* gsm = mission()) gsm->LevelFailed();
}

void reportMissing(const engine::Component& script, std::initializer_list<std::pair<std::string_view, bool>> references) {
    std::string missing;
    for (const auto& [name, set] : references) {
        if (set) continue;
        // The separator goes in only before a second or later name, so enemy1 and bus missing
        // gives "enemy1, bus".
        if (!missing.empty()) missing += ", ";
        missing += name;
    }
    if (!missing.empty())
        engine::log::warn("'{}': level script without {}; the checks that need them are skipped", script.gameObject().name(),
                          missing);
}

} // namespace game::levelscript
