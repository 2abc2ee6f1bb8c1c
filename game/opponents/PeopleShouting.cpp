#include "game/opponents/PeopleShouting.h"

#include "engine/reflect/Registry.h"

namespace game {

void PeopleShouting::Awake() { instance = this; }

void PeopleShouting::Start() {
    // Every value but the gun shot means an enemy death, civilian deaths included.
    subscription_.subscribe(reactionNotification(performActionOn, true), this, &PeopleShouting::PlaySoundOnFire);
}

void PeopleShouting::OnDisable() { subscription_.drop(); }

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

LONGSHOT_COMPONENT(PeopleShouting) {
    type.field("performActionOn", &PeopleShouting::performActionOn)
        .field("audioSource", &PeopleShouting::audioSource)
        .op("PlaySoundOnFire", &PeopleShouting::PlaySoundOnFire)
        .op("StopScreaming", &PeopleShouting::StopScreaming);
}

} // namespace game
