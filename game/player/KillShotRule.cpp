/*
 * Tests whether a shot along the aim ray would strike the last registered enemy while it is still
 * unhurt, and if so holds that enemy still. apply casts the ray, killShotTarget checks the
 * conditions, and freeze runs only when they all hold, so a false result leaves the character as
 * it was.
 */
#include "game/player/KillShotRule.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/Hit_Body.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"
#include "kits/path/PathMover.h"

namespace game {

namespace {
constexpr int kUseActionAllowed = 3;
constexpr int kUntouched = 100;
} // namespace

bool KillShotRule::apply(const engine::Ray& aim) {
    const auto hit = engine::Physics::raycast(aim);
    if (!hit || !hit->gameObject) return false;
    DamageManager* target = killShotTarget(*hit->gameObject);
    if (!target) return false;
    freeze(*hit->gameObject, *target);
    return true;
}

DamageManager* KillShotRule::killShotTarget(engine::GameObject& struck) {
    const Hit_Body* zone = struck.getComponent<Hit_Body>();
    if (!zone || PlayerPrefsManager::GetUseAction() != kUseActionAllowed) return nullptr;
    // The zone's own link is preferred; a zone without one belongs to the nearest DamageManager
    // found by the parent search.
    DamageManager* target = zone->damageManage ? zone->damageManage.get() : struck.getComponentInParent<DamageManager>();
    if (!target || target->npcType != NPCType::Enemy || PlayerPrefsManager::GetMap() == kModeSurvival) return nullptr;
    const EnemyManager* registry = EnemyManager::instance.get();
    // Exactly one enemy must remain; with two left, or none, the rule does not apply.
    if (!registry || registry->currentEnemies.size() != 1) return nullptr;
    // The match is exact, so an enemy already down to 60 is refused.
    return target->hp == kUntouched ? target : nullptr;
}

// The damage controller enables the animator again when the character dies.
void KillShotRule::freeze(engine::GameObject& struck, DamageManager& target) {
    if (auto* animator = struck.getComponentInParent<engine::Animator>()) animator->setEnabled(false);
    // The animator is looked up from the struck part, the mover on the character's own object.
    // Either may be absent, and the other is still stopped.
    if (auto* mover = target.gameObject().getComponent<kits::PathMover>()) mover->stop();
}

} // namespace game
