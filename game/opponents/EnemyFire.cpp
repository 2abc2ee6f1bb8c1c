/*
 * Counts down an interval in physics steps and, when it runs out, either hurts the player directly
 * or launches a missile. Start schedules the player lookup for a second later, and the countdown
 * fires nothing until that has succeeded. Separately, the component listens to its damage
 * controller's kill event while enabled and answers it with a one-time health bonus for the
 * player.
 */
#include "game/opponents/EnemyFire.h"

#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "game/mission/GameStateManager.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/ShellExplosion.h"
#include "game/services/Templates.h"
#include "kits/core/ContentNumbers.h"
#include "kits/weapon/PlayerHealthBase.h"

namespace game {

namespace {
constexpr float kMaxInterval = 3600.0f;
} // namespace

void EnemyFire::Awake() {
    damageManager = gameObject().getComponentInParent<DamageManager>();
    audioS = gameObject().getComponent<engine::AudioSource>();
}

void EnemyFire::OnEnable() {
    // Relies on Awake having found the controller; the flag keeps a repeated call from subscribing
    // twice.
    if (!damageManager || subscribed_) return;
    damageManager->onEnemyKilled.subscribe(this, &EnemyFire::IncrementHealth);
    subscribed_ = true;
}

void EnemyFire::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (damageManager) damageManager->onEnemyKilled.unsubscribe(this, &EnemyFire::IncrementHealth);
}

void EnemyFire::Start() {
    if (pvpEnemy) timeToShoot = static_cast<float>(engine::Random::range(6, 12));
    // The check follows the random draw, so both sources of the interval pass through it.
    timeToShoot = kits::keepSeconds(gameObject().name(), "timeToShoot", timeToShoot, 15.0f, kMaxInterval);
    damage = kits::keepFinite(gameObject().name(), "damage", damage, 0.0f);
    // Saved after the check, because the countdown consumes timeToShoot and restores it from here.
    orignalTime = timeToShoot;
    invoke(&EnemyFire::FindPlayer, 1.0f);
}

void EnemyFire::FindPlayer() {
    const GameStateManager* gsm = GameStateManager::instance.get();
    player = gsm ? gsm->currentPlayer : engine::Ref<engine::GameObject>();
    playerHealth = player ? player->getComponent<kits::PlayerHealthBase>() : nullptr;
}

void EnemyFire::FixedUpdate() {
    // The count goes on while firing is stopped, so after a long pause StartFire leads to a shot
    // on the next step.
    timeToShoot -= engine::Time::deltaTime();
    // Firing waits for the player: the first step after it is found fires when the time is up.
    if (timeToShoot > 0.0f || !isFiring || !player) return;
    timeToShoot = orignalTime;
    // The interval is restarted first, so a dead enemy gets this far just once per interval.
    if (damageManager && damageManager->isDead) return;
    haveMissile ? FireMissile() : Fire();
}

void EnemyFire::Fire() {
    if (ShootFX) ShootFX->play();
    // The hit is certain: no ray or distance is tested here.
    if (playerHealth) playerHealth->takeDamage(damage);
    if (audioS && SoundShoot) audioS->playOneShot(SoundShoot);
    OnFireEvent.invoke();
}

void EnemyFire::FireMissile() {
    // Without firTransform the missile starts from this object. The shell receives the player's
    // position as it is at launch.
    const engine::Transform& at = firTransform ? firTransform->transform() : transform();
    if (engine::GameObject* missile = spawnTemplate(missilePrefab, at.position(), at.rotation()))
        if (auto* shell = missile->getComponentInChildren<ShellExplosion>(); shell && player)
            shell->target = player->transform().position();
    if (audioS && missileShoot) {
        audioS->clip = missileShoot;
        audioS->play();
    }
}

void EnemyFire::IncrementHealth() {
    if (!playerHealth || gotBonus) return;
    // A dead player is not revived and a full one gets nothing; in both cases the bonus stays
    // unclaimed.
    if (playerHealth->health < 100.0f && playerHealth->health > 0.0f) {
        playerHealth->addHealth(healthToAdd);
        gotBonus = true;
    }
}

LONGSHOT_COMPONENT(EnemyFire) {
    type.field("isFiring", &EnemyFire::isFiring)
        .field("haveMissile", &EnemyFire::haveMissile)
        .field("missilePrefab", &EnemyFire::missilePrefab)
        .field("firTransform", &EnemyFire::firTransform)
        .field("missileShoot", &EnemyFire::missileShoot)
        .field("pvpEnemy", &EnemyFire::pvpEnemy)
        .field("ShootFX", &EnemyFire::ShootFX)
        .field("SoundShoot", &EnemyFire::SoundShoot)
        .field("timeToShoot", &EnemyFire::timeToShoot)
        .range(0, kMaxInterval)
        .field("damage", &EnemyFire::damage)
        .field("healthToAdd", &EnemyFire::healthToAdd)
        .field("OnFireEvent", &EnemyFire::OnFireEvent)
        .op("FindPlayer", &EnemyFire::FindPlayer)
        .op("FireMissile", &EnemyFire::FireMissile)
        .op("Fire", &EnemyFire::Fire)
        .op("IncrementHealth", &EnemyFire::IncrementHealth)
        .op("StopFire", &EnemyFire::StopFire)
        .op("StartFire", &EnemyFire::StartFire);
}

} // namespace game
