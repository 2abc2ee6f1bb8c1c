/*
 * Fires show shots on a repeating timer whose period is drawn once per character. Both kinds share
 * the same effect and sound step; for police it also drives the health bar, and an empty bar sends
 * damage to the character's own controller.
 */
#include "game/opponents/EnemyShoot.h"

#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Slider.h"
#include "game/opponents/DamageManager.h"
#include "game/services/Templates.h"
#include "kits/core/ContentNumbers.h"

namespace game {

void EnemyShoot::Start() {
    damagaMan = gameObject().getComponent<DamageManager>();
    health = kits::keepFinite(gameObject().name(), "health", health, 5.0f);
    damageToPolice = kits::keepFinite(gameObject().name(), "damageToPolice", damageToPolice, 0.2f);
    // One draw between 1 and 2 seconds, kept for every repeat, so neighbours drift out of step
    // after the shared first shot at 1.5 seconds.
    const float every = engine::Random::range(1.0f, 2.0f);
    if (isPolice) {
        if (myHealth) {
            myHealth->setMaxValue(health);
            myHealth->setValue(health);
        }
        invokeRepeating(&EnemyShoot::PoliceShoot, 1.5f, every);
    } else {
        invokeRepeating(&EnemyShoot::ThugShoot, 1.5f, every);
    }
}

bool EnemyShoot::shoot() {
    bool shown = false;
    if (ShootFX) {
        const engine::Vec3 at = MuzzlePoint ? MuzzlePoint->transform().position() : transform().position();
        if (engine::GameObject* fx = spawnTemplate(ShootFX, at, engine::identityQuat())) engine::destroy(fx, 2.0f);
        // Set even when the spawn gives nothing: what counts is that a template is assigned.
        shown = true;
    }
    if (Audio && SoundShoot) Audio->playOneShot(SoundShoot);
    return shown;
}

void EnemyShoot::ThugShoot() { shoot(); }

void EnemyShoot::PoliceShoot() {
    // Only a shot with an effect drains the bar. With the defaults, 5 loses 0.2 per shot, so it
    // lasts about 25 shots.
    if (shoot() && myHealth) myHealth->setValue(myHealth->value() - damageToPolice);
    if (myHealth && myHealth->value() == 0.0f && damagaMan) damagaMan->ApplyDamage(100, engine::Vec3(0.0f), nullptr, 0.0f);
}

LONGSHOT_COMPONENT(EnemyShoot) {
    type.field("MuzzlePoint", &EnemyShoot::MuzzlePoint)
        .field("ShootFX", &EnemyShoot::ShootFX)
        .field("SoundShoot", &EnemyShoot::SoundShoot)
        .field("Audio", &EnemyShoot::Audio)
        .field("isPolice", &EnemyShoot::isPolice)
        .field("myHealth", &EnemyShoot::myHealth)
        .field("health", &EnemyShoot::health)
        .field("damageToPolice", &EnemyShoot::damageToPolice)
        .op("ThugShoot", &EnemyShoot::ThugShoot)
        .op("PoliceShoot", &EnemyShoot::PoliceShoot);
}

} // namespace game
