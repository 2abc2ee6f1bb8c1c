/*
 * Makes an enemy shoot at the player in bursts. While _canfire is set and the player's health is
 * known, Update regularly starts a short step that either fires or waits out the pause between
 * bursts. A shot takes health from the player directly, with no projectile involved. FireEvent
 * opens the firing window for a limited time, StartFire without an end, and death closes it. The
 * steps may overlap and coordinate only through shooting, doneShooting and shotsFired.
 */
#include "game/opponents/BurstFire.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/mission/GameStateManager.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/ObjectPooler.h"
#include "game/opponents/Projectile.h"
#include "kits/core/ContentNumbers.h"
#include "kits/weapon/PlayerHealthBase.h"

namespace game {

namespace {
// These limits serve both sanitize and the field ranges registered below.
constexpr float kMaxSeconds = 3600.0f;
constexpr int kMaxBurstShots = 1000;
} // namespace

void BurstFire::sanitize() {
    const std::string& who = gameObject().name();
    fireRate = kits::keepSeconds(who, "fireRate", fireRate, 0.097f, kMaxSeconds);
    timeBetweenBrust = kits::keepSeconds(who, "timeBetweenBrust", timeBetweenBrust, 1.5f, kMaxSeconds);
    burstShots = kits::keepInt(who, "burstShots", burstShots, 0, kMaxBurstShots);
    // A non-positive interval would divide by zero in the frame test.
    interval = kits::keepInt(who, "interval", interval, 1, 1000);
    damage = kits::keepFinite(who, "damage", damage, 2.0f);
}

void BurstFire::Start() {
    // Must come first: the values derived below are taken from the corrected fields.
    sanitize();
    audioSource = gameObject().getComponent<engine::AudioSource>();
    character_ = gameObject().getComponentInParent<DamageManager>();
    waitBetweenBrust = timeBetweenBrust;
    // Far enough back that the first shot need not wait: with fireRate 0.097 the cooldown ended at
    // -0.097.
    shootStartTime = -2.0f * fireRate;
    if (GameStateManager* gsm = GameStateManager::instance.get()) {
        bulletPoller = gsm->bulletPoller;
        muzzlePoller = gsm->muzzlePoller;
        gsm->onGamePlay.subscribe(this, &BurstFire::FindPlayer);
        // Remembered so that OnDisable unsubscribes only after a real subscription, and only once.
        subscribed_ = true;
    }
}

void BurstFire::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (GameStateManager* gsm = GameStateManager::instance.get()) gsm->onGamePlay.unsubscribe(this, &BurstFire::FindPlayer);
}

// Without a manager or player, playerHealth becomes null and Update starts no steps.
void BurstFire::FindPlayer() {
    const GameStateManager* gsm = GameStateManager::instance.get();
    player = gsm ? gsm->currentPlayer : engine::Ref<engine::GameObject>();
    playerHealth = player ? player->getComponent<kits::PlayerHealthBase>() : nullptr;
}

void BurstFire::Update() {
    if (character_ && character_->isDead) {
        // The cleared flag marks the death as handled, so later frames leave at once.
        if (!_canfire) return;
        _canfire = false;
        // Also drops steps waiting out a pause, which would otherwise fire after death.
        stopAllCoroutines();
        return;
    }
    // Steps start every third frame whether or not earlier ones still wait out a pause.
    if (engine::Time::frameCount() % static_cast<std::uint64_t>(interval) != 0) return;
    if (playerHealth && _canfire) startCoroutine(burstStep());
}

engine::Routine BurstFire::burstStep() {
    // `shooting` is the cooldown between shots: Fire sets it, and a step clears it once fireRate
    // seconds have passed.
    if (engine::Time::time() > shootStartTime + fireRate) shooting = false;
    // With burstShots 3 and randShotsAmt 1, steps fire until shotsFired reaches 4; the next one
    // begins the pause.
    if (!doneShooting && shotsFired < burstShots + randShotsAmt) {
        Fire();
        randShotsAmt = 1;
        co_return;
    }
    shotsFired = 0;
    // Steps started during the pause see this flag and wait here as well. The first to wake fires
    // and sets `shooting`, which turns away those waking within the cooldown.
    doneShooting = true;
    co_await engine::waitForSeconds(waitBetweenBrust);
    Fire();
}

void BurstFire::Fire() {
    if (shooting) return;
    ShootOneBullet();
    shootStartTime = static_cast<float>(engine::Time::time());
    shooting = true;
    // Ends the pause, so the following steps fire again; this shot is already counted in the new
    // burst.
    doneShooting = false;
}

// Has no cooldown check of its own; that is in Fire, so a direct call shoots at once.
void BurstFire::ShootOneBullet() {
    ++shotsFired;
    MuzzleFlash();
    if (playerHealth) playerHealth->takeDamage(damage);
    if (fireSound) fireSound->Play(audioSource.get());
}

// Gives null when the muzzle point, the pool or a free copy is missing. The copy is placed before
// it is activated, so it does not appear for a moment where it was last used.
engine::GameObject* BurstFire::placeFromPool(ObjectPooler* pool) {
    if (!muzzlePoint || !pool) return nullptr;
    engine::GameObject* copy = pool->GetPooledObject();
    if (!copy) return nullptr;
    const engine::Transform& at = muzzlePoint->transform();
    copy->transform().setPosition(at.position());
    copy->transform().setRotation(at.rotation());
    copy->setActive(true);
    return copy;
}

void BurstFire::MuzzleFlash() {
    // The flash goes back to its pool by itself when its particles are done (its stop action).
    placeFromPool(muzzlePoller.get());
}

void BurstFire::SpawnVFX() {
    engine::GameObject* copy = placeFromPool(bulletPoller.get());
    if (!copy) return;
    // The bullet is already active by now, so one with nowhere to go is removed.
    if (!target) {
        engine::destroy(copy);
        return;
    }
    if (auto* mover = copy->getComponentInChildren<Projectile>()) {
        // Receives the target's position as it is at this moment.
        mover->target = target->transform().position();
        mover->damage = damage;
    }
}

void BurstFire::FireEvent(float time) { startCoroutine(fireWindow(time)); }

engine::Routine BurstFire::fireWindow(float time) {
    co_await engine::waitForSeconds(waitBeforeFire);
    _canfire = true;
    co_await engine::waitForSeconds(kits::keepSeconds(gameObject().name(), "FireEvent time", time, 0.0f, kMaxSeconds));
    // Closed before the coroutines are stopped, so Update starts no new steps.
    _canfire = false;
    // Cancels steps still in a pause, so none fires after the window. It comes last because this
    // routine is among those stopped.
    stopAllCoroutines();
}

void BurstFire::StartFire() { startCoroutine(startFiring()); }

engine::Routine BurstFire::startFiring() {
    co_await engine::waitForSeconds(waitBeforeFire);
    _canfire = true;
    // Covers a start at which the game-play notification has not yet supplied the player.
    if (!playerHealth) FindPlayer();
}

LONGSHOT_COMPONENT(BurstFire) {
    type.field("_canfire", &BurstFire::_canfire)
        .field("target", &BurstFire::target)
        .field("fireSound", &BurstFire::fireSound)
        .field("fireRate", &BurstFire::fireRate)
        .range(0, kMaxSeconds)
        .field("burstShots", &BurstFire::burstShots)
        .range(0, kMaxBurstShots)
        .field("timeBetweenBrust", &BurstFire::timeBetweenBrust)
        .range(0, kMaxSeconds)
        .field("damage", &BurstFire::damage)
        .field("muzzlePoint", &BurstFire::muzzlePoint)
        .op("FindPlayer", &BurstFire::FindPlayer)
        .op("Fire", &BurstFire::Fire)
        .op("ShootOneBullet", &BurstFire::ShootOneBullet)
        .op("MuzzleFlash", &BurstFire::MuzzleFlash)
        .op("SpawnVFX", &BurstFire::SpawnVFX)
        .op("FireEvent", &BurstFire::FireEvent)
        .op("StartFire", &BurstFire::StartFire);
}

} // namespace game
