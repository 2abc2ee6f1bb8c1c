/*
 * Judges a target among civilians by two routes: Update watches for deaths, while the trigger
 * starts a delayed escape that loses the mission.
 */
#include "game/modes/LevelFive.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/Hit_Body.h"

namespace game {

using namespace levelscript;

void LevelFive::Start() {
    reportMissing(*this, {{"enemy", bool(enemy)}, {"civialianOne", bool(civialianOne)}, {"civialianTwo", bool(civialianTwo)}});
}

void LevelFive::Update() {
    if (check) return;
    // Tested before the civilians, so a shot that kills both in one frame wins.
    if (dead(enemy)) {
        check = true;
        completed(2.0f);
    } else if (anyDead({&civialianOne, &civialianTwo})) {
        check = true;
        failed(1.5f);
    }
}

void LevelFive::OnTriggerEnter(engine::Collider& other) {
    // Only a collider whose own object carries a Hit_Body counts; other things entering are
    // ignored.
    if (escaping || !other.gameObject().getComponent<Hit_Body>()) return;
    escaping = true;
    startCoroutine(Escape());
}

engine::Routine LevelFive::Escape() {
    co_await engine::waitForSeconds(1.5);
    // Checked again after the wait, because the target can be killed or removed during it.
    if (!enemy || enemy->isDead) co_return;
    enemy->gameObject().setActive(false);
    failedNow();
}

LONGSHOT_COMPONENT(LevelFive) {
    type.field("enemy", &LevelFive::enemy)
        .field("civialianOne", &LevelFive::civialianOne)
        .field("civialianTwo", &LevelFive::civialianTwo);
}

} // namespace game
