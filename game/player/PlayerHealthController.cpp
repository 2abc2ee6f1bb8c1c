/*
 * Uses a slider as the player's remaining budget under fire. Start sizes it, then a repeating call
 * lowers it and plays the blood and shot effects while enemies remain. The running amount lives in
 * the slider's value; `health` keeps the starting budget.
 */
#include "game/player/PlayerHealthController.h"

#include "engine/reflect/Registry.h"
#include "game/mission/GameStateManager.h"
#include "game/mission/MissionPlayer.h"
#include "game/opponents/EnemyManager.h"
#include "game/player/GetHit.h"

namespace game {

namespace {
constexpr float kStep = 2.0f; // seconds of game time between drain steps
} // namespace

void PlayerHealthController::Start() {
    GameStateManager* gsm = GameStateManager::instance.get();
    if (gsm) myHealth = gsm->healthSlider;
    if (getHit) health = getHit->failedTime;
    if (engine::Slider* slider = myHealth.get()) {
        slider->gameObject().setActive(true);
        // The maximum goes in first so that the starting value fits the slider's range.
        slider->setMaxValue(health);
        slider->setValue(health);
    }
    // The first step comes after 2 s; with a budget of 60 and 2 per step, 30 steps or 60 s empty
    // the slider.
    invokeRepeating(&PlayerHealthController::PlayerHealth, kStep, kStep);
}

void PlayerHealthController::PlayerHealth() {
    const EnemyManager* registry = EnemyManager::instance.get();
    // With no enemies registered the step does nothing, so the drain pauses and can resume.
    if (!registry || registry->currentEnemies.empty()) return;
    GameStateManager* gsm = GameStateManager::instance.get();
    engine::Slider* slider = myHealth.get();
    if (slider) slider->setValue(slider->value() - damageToPlayer);
    if (gsm && gsm->bloodEffect) setAnimatorTrigger(*gsm->bloodEffect, "Blood");
    if (Audio && SoundShoot) Audio->playOneShot(SoundShoot);
    if (gsm && slider && slider->value() == 0.0f) {
        gsm->SetFailReason(GameStateManager::kTakenDown);
        gsm->LevelFailed(0.0f);
    }
}

LONGSHOT_COMPONENT(PlayerHealthController) {
    type.field("getHit", &PlayerHealthController::getHit)
        .field("SoundShoot", &PlayerHealthController::SoundShoot)
        .field("Audio", &PlayerHealthController::Audio)
        .field("health", &PlayerHealthController::health)
        .field("damageToPlayer", &PlayerHealthController::damageToPlayer)
        .op("PlayerHealth", &PlayerHealthController::PlayerHealth);
}

} // namespace game
