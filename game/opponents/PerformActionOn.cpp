/*
 * Maps a reaction's trigger to the shared event it subscribes to, and registers the trigger names.
 */
#include "game/opponents/PerformActionOn.h"

#include "engine/reflect/Field.h"
#include "game/opponents/EnemyManager.h"
#include "kits/weapon/RifleBase.h"

namespace game {

engine::RunEvent<>& reactionNotification(PerformActionOn on, bool civiliansAsEnemies) {
    switch (on) {
    case PerformActionOn::WhenBulletFires:
        return kits::RifleBase::onShot;
    case PerformActionOn::AfterCivilianDies:
        // With civiliansAsEnemies set, control falls out to the enemy event below.
        if (!civiliansAsEnemies) return EnemyManager::onCivilianDead;
        break;
    case PerformActionOn::AfterEnemyDies:
        break;
    }
    // Outside the switch, so an unlisted value also gets a valid event.
    return EnemyManager::onEnemyDead;
}

[[maybe_unused]] static const bool performActionOnNames = engine::registerEnum<PerformActionOn>(
    "PerformActionOn", {{"WhenBulletFires", 0}, {"AfterEnemyDies", 1}, {"AfterCivilianDies", 2}});

} // namespace game
