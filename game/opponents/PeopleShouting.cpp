#include "game/opponents/PeopleShouting.h"

#include "engine/reflect/Registry.h"
#include "game/opponents/EnemyManager.h"
#include "kits/weapon/RifleBase.h"

namespace game {

void PeopleShouting::Awake() { instance = this; }

void PeopleShouting::Start() {
    // Every value but the gun shot means an enemy death, civilian deaths included.
    subscribed_ = performActionOn == PerformActionOn::WhenBulletFires ? &kits::RifleBase::onShot : &EnemyManager::onEnemyDead;
    subscribed_->subscribe(this, &PeopleShouting::PlaySoundOnFire);
}

void PeopleShouting::OnDisable() {
    if (!subscribed_) return;
    subscribed_->unsubscribe(this, &PeopleShouting::PlaySoundOnFire);
    subscribed_ = nullptr;
}

void PeopleShouting::PlaySoundOnFire() {
    // A burst of shots keeps pushing the scream back: it starts 0.4 s after the last trigger.
    cancelInvoke(&PeopleShouting::Delay);
    invoke(&PeopleShouting::Delay, 0.4f);
}

void PeopleShouting::Delay() {
    if (audioSource) audioSource->play();
}

void PeopleShouting::StopScreaming() {
    cancelInvoke(&PeopleShouting::Delay);
    if (audioSource) audioSource->stop();
}

[[maybe_unused]] static const bool performActionOnNames = engine::registerEnum<PerformActionOn>(
    "PerformActionOn", {{"WhenBulletFires", 0}, {"AfterEnemyDies", 1}, {"AfterCivilianDies", 2}});

LONGSHOT_COMPONENT(PeopleShouting) {
    type.field("performActionOn", &PeopleShouting::performActionOn)
        .field("audioSource", &PeopleShouting::audioSource)
        .op("PlaySoundOnFire", &PeopleShouting::PlaySoundOnFire)
        .op("StopScreaming", &PeopleShouting::StopScreaming);
}

} // namespace game
