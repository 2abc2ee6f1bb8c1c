/*
 * Joins a polled part, which watches for the driver's death and the first fire press, with a
 * trigger part that handles the car's arrival. The arrival stops the wheels and starts a coroutine
 * that activates the driver's object after a delay.
 */
#include "game/modes/LevelSix.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/modes/TyreRotation.h"
#include "game/opponents/DamageManager.h"
#include "kits/path/PathMover.h"

namespace game {

using namespace levelscript;

void LevelSix::Start() { reportMissing(*this, {{"enemy", bool(enemy)}, {"enemyCar", bool(enemyCar)}}); }

void LevelSix::Update() {
    if (!check && dead(enemy)) {
        check = true;
        completed(2.0f);
    }
    if (!check2 && fireHeld()) {
        check2 = true;
        setSpeed(moverOf(enemy), 3.0f);
        setSpeed(enemyCar.get(), 18.0f);
    }
}

// The car arriving: its mover rides on the collider's object.
void LevelSix::OnTriggerEnter(engine::Collider& other) {
    // Other colliders entering the volume are ignored, since only an object that itself has a path
    // mover counts as the car.
    if (!other.gameObject().getComponent<kits::PathMover>()) return;
    for (const engine::Ref<TyreRotation>& wheel : tyres)
        if (wheel) wheel->speed = 0.0f;
    startCoroutine(GetOut());
}

engine::Routine LevelSix::GetOut() {
    // The wait suspends only this coroutine; the trigger callback returns at once and updates go
    // on.
    co_await engine::waitForSeconds(1.0);
    if (enemy) enemy->gameObject().setActive(true);
}

void LevelSix::LevelFail() { failedNow(); }

LONGSHOT_COMPONENT(LevelSix) {
    type.field("enemy", &LevelSix::enemy)
        .field("enemyCar", &LevelSix::enemyCar)
        .field("tyres", &LevelSix::tyres)
        .op("LevelFail", &LevelSix::LevelFail);
}

} // namespace game
