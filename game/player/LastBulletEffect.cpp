/*
 * Stages the slow-motion shot: one random preset is switched on at creation, and each enabling
 * shows the chosen sniper's rifle and clears the gameplay view away. The time-scale request made
 * in this component's name is renewed each frame and must be released on disable, or the slow
 * motion would stay requested.
 */
#include "game/player/LastBulletEffect.h"

#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/mission/GameStateManager.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

namespace {
constexpr float kHidePlayerDelay = 0.2f;
} // namespace

void LastBulletEffect::Awake() {
    if (actionPresets.empty()) return;
    const int pick = engine::Random::range(0, static_cast<int>(actionPresets.size()));
    if (engine::GameObject* preset = actionPresets[static_cast<std::size_t>(pick)].get()) preset->setActive(true);
}

void LastBulletEffect::OnEnable() {
    engine::Time::scale().request(*this, startTimeValue);
    const int sniper = PlayerPrefsManager::selectedSniper(static_cast<int>(guns.size()));
    // An index outside the list leaves currentGun as it was, so an empty list shows no rifle.
    if (sniper < static_cast<int>(guns.size())) currentGun = guns[static_cast<std::size_t>(sniper)];
    if (engine::GameObject* gun = currentGun.get()) {
        gun->setActive(true);
        gun->transform().setParent(nullptr);
    }
    if (GameStateManager* gsm = GameStateManager::instance.get()) {
        gsm->HideGameplay();
        gsm->BackgroundMusicVolume(0.0f);
        gsm->HidePlayerCameras();
        gsm->HidePlayerObjects(kHidePlayerDelay);
    }
}

// Renewed every frame, so the ramp stays the newest word on the time scale (over the final
// camera's 0.4) until the presentation goes.
void LastBulletEffect::LateUpdate() {
    // Overwrites its own start value, so the climb slows as it nears the end: from 0.005 toward
    // 0.5 at speed 1, a frame of 0.02 s gives 0.0149.
    startTimeValue = engine::lerp(startTimeValue, endTimeValue, engine::Time::deltaTime() * timeLerpSpeed);
    engine::Time::scale().request(*this, startTimeValue);
}

void LastBulletEffect::OnDisable() {
    engine::Time::scale().release(*this);
    // The rifle was detached from its parent in OnEnable, so it has to be destroyed here by hand.
    if (engine::GameObject* gun = currentGun.get()) engine::destroy(gun);
    currentGun.reset();
}

LONGSHOT_COMPONENT(LastBulletEffect) {
    type.field("guns", &LastBulletEffect::guns)
        .field("actionPresets", &LastBulletEffect::actionPresets)
        .field("startTimeValue", &LastBulletEffect::startTimeValue)
        .field("endTimeValue", &LastBulletEffect::endTimeValue)
        .field("timeLerpSpeed", &LastBulletEffect::timeLerpSpeed);
}

} // namespace game
