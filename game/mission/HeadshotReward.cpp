/*
 * Acts on an enemy's death by looking at the last object hit, and does nothing unless that object
 * itself carries a Hit_Head.
 */
#include "game/mission/HeadshotReward.h"

#include "engine/reflect/Registry.h"
#include "game/mission/GameStateManager.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/Hit_Head.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

void HeadshotReward::EnemyDied() {
    DamageManager* damage = gameObject().getComponent<DamageManager>();
    const engine::GameObject* struck = damage ? damage->lastHitObject() : nullptr;
    if (!struck || !struck->getComponent<Hit_Head>()) return;
    // damage cannot be null here, since a missing DamageManager leaves struck null and returns
    // above. The mark does not depend on the mode.
    damage->ShotDetector(true);
    GameStateManager* mission = GameStateManager::instance.get();
    if (mission && isStoryMode(PlayerPrefsManager::GetMap())) mission->HeadshotKilled();
}

LONGSHOT_COMPONENT(HeadshotReward) { type.op("EnemyDied", &HeadshotReward::EnemyDied); }

} // namespace game
