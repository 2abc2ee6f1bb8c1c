/*
 * Takes damage, eases the bar toward the remaining share of health and ends the mission at zero.
 * The bar, its holder and the flash are taken from the mission controller at the start if it
 * exists by then. An accepted hit opens a protected span that a delayed call closes, and death is
 * handled once.
 */
#include "game/player/PlayerHealth.h"

#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "game/mission/GameStateManager.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

namespace {
constexpr float kProtection = 3.0f; // seconds the hit flash shows, ignoring further hits
constexpr float kBarEasing = 3.0f;
} // namespace

void PlayerHealth::Start() {
    PlayerHealthBase::Start();
    audioSource = gameObject().getComponent<engine::AudioSource>();
    if (const GameStateManager* gsm = GameStateManager::instance.get()) {
        healthBar = gsm->healthBar;
        healthBarHolder = gsm->healthParrent;
        damageEffect = gsm->DamageEffect;
    }
}

void PlayerHealth::Update() {
    engine::Image* bar = healthBar.get();
    // A zero maximum would make the division below meaningless.
    if (!bar || maxHealth == 0.0f) return;
    const float target = health / maxHealth;
    // Closes a share of the gap each frame: at 0.02 s that is 6%, so a bar at 1.0 heading for 0.5
    // moves to 0.97.
    if (bar->fillAmount() != target)
        bar->setFillAmount(engine::lerp(bar->fillAmount(), target, engine::Time::deltaTime() * kBarEasing));
}

void PlayerHealth::takeDamage(float amount) {
    // Without the bar's holder the player cannot be hurt.
    engine::GameObject* holder = healthBarHolder.get();
    if (!holder) return;
    if (!holder->activeSelf()) holder->setActive(true);
    // The protection after an accepted hit holds whether or not a flash is bound to show it.
    engine::GameObject* effect = damageEffect.get();
    // A flash that is already active blocks the hit too, even with the flag down.
    if (!protected_ && (!effect || !effect->activeSelf())) {
        health -= amount;
        if (!hitSounds.empty())
            play(hitSounds[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(hitSounds.size())))]);
        if (effect) effect->setActive(true);
        protected_ = true;
        // Without this delayed call the player would stay protected after the first hit.
        invoke(&PlayerHealth::DamageEffectOff, kProtection);
    }
    // Checked outside the protection branch, so health already at or below zero leads to die() on
    // a blocked hit too.
    if (health <= 0.0f) die();
}

void PlayerHealth::DamageEffectOff() {
    protected_ = false;
    if (damageEffect) damageEffect->setActive(false);
}

// Latched: a weapon that calls takeDamage directly may still hit the deactivated player.
void PlayerHealth::die() {
    if (dead_) return;
    dead_ = true;
    play(deathSound);
    gameObject().setActive(false);
    GameStateManager* gsm = GameStateManager::instance.get();
    // The player is already deactivated here, so without a mission controller death ends with the
    // sound and the deactivation.
    if (!gsm) return;
    const int mode = PlayerPrefsManager::GetMap();
    if (mode == kModeSurvival || mode == kModePvp) {
        gsm->LevelCompleted(1.0f);
    } else {
        gsm->SetFailReason(GameStateManager::kTakenDown);
        gsm->LevelFailed(2.0f);
    }
    gsm->HideGameplay();
}

void PlayerHealth::play(const engine::AssetRef<engine::AudioClip>& clip) {
    if (engine::AudioSource* source = audioSource.get(); source && clip) source->playOneShot(clip);
}

LONGSHOT_COMPONENT(PlayerHealth) {
    type.base<kits::PlayerHealthBase>()
        .field("hitSounds", &PlayerHealth::hitSounds)
        .field("deathSound", &PlayerHealth::deathSound)
        .field("healthBar", &PlayerHealth::healthBar)
        .field("healthBarHolder", &PlayerHealth::healthBarHolder)
        .field("damageEffect", &PlayerHealth::damageEffect)
        .op("TakeDamage", &PlayerHealth::takeDamage)
        .op("DamageEffectOff", &PlayerHealth::DamageEffectOff);
}

} // namespace game
