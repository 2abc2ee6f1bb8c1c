/*
 * Starts two delayed calls when the component is enabled in a fight level: one shows the blood
 * overlay's image, the other fails the mission if needFailed is still set by then. Each step
 * fetches the GameStateManager again, since it may have gone or changed during the delay.
 */
#include "game/player/GetHit.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/ui/Image.h"
#include "game/mission/GameStateManager.h"
#include "game/mission/LevelManager.h"

namespace game {

namespace {
// Null unless a level is active and its enemies fight the player, so one check covers all three
// conditions.
GameStateManager* fightLevelMission() {
    GameStateManager* gsm = GameStateManager::instance.get();
    if (!gsm || !gsm->currentActiveLevel || !gsm->currentActiveLevel->isFightWithPlayer) return nullptr;
    return gsm;
}
} // namespace

void GetHit::OnEnable() {
    if (!isBloodEffect) return;
    GameStateManager* gsm = fightLevelMission();
    if (!gsm) return;
    // Before play has started the overlay waits for a later activation.
    if (findGetHit && gsm->getHitOn) {
        // The object goes active now, but its image is enabled only after delayTime.
        if (gsm->bloodEffect) gsm->bloodEffect->setActive(true);
        invoke(&GetHit::BloodEffect, delayTime);
        // The overlay is started once per component; later activations only start the fail timer.
        findGetHit = false;
    }
    engine::log::info("doLevelFailed");
    invoke(&GetHit::doLevelFailed, failedTime);
}

void GetHit::BloodEffect() {
    const GameStateManager* gsm = GameStateManager::instance.get();
    if (!gsm || !gsm->bloodEffect) return;
    if (auto* image = gsm->bloodEffect->getComponent<engine::Image>()) image->setEnabled(true);
}

void GetHit::disableBlood() {
    const GameStateManager* gsm = GameStateManager::instance.get();
    if (gsm && gsm->bloodEffect) gsm->bloodEffect->setActive(false);
}

// The kill registry clears needFailed once the mission is decided.
void GetHit::doLevelFailed() {
    GameStateManager* gsm = GameStateManager::instance.get();
    if (gsm && gsm->needFailed) gsm->LevelFailed(0.0f);
}

LONGSHOT_COMPONENT(GetHit) {
    type.field("isBloodEffect", &GetHit::isBloodEffect)
        .field("delayTime", &GetHit::delayTime)
        .field("failedTime", &GetHit::failedTime)
        .op("disableBlood", &GetHit::disableBlood);
}

} // namespace game
