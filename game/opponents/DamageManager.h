#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "game/opponents/NPCType.h"
#include "kits/bullet/HitRoot.h"

#include <vector>

namespace engine {
class Animator;
class Slider;
} // namespace engine

namespace kits {
class HitReceiver;
}

namespace game {

// The health of one shootable character and its death: hit zones lower `hp`; the first frame
// that finds it run out plays the death animation or swaps the body for a ragdoll posed like it,
// pushes the hit limb, and reports the death to the kill registry. The ragdoll wears what the
// living body wore: its clothes' materials and the pieces it carried (cap, beanie, weapon).
class DamageManager : public engine::Component, public kits::HitRoot {
public:
    enum class DeathType : int { Animation = 0, Ragdoll = 1 };

    NPCType npcType = NPCType::Enemy;
    engine::Ref<engine::Slider> healthFiller;
    int pvpNum = 0; // the PVP spawn point this enemy occupies; set by the wave controller
    bool lookAtPlayer = false;
    engine::Event<> onEnemyKilled; // once, when the character dies as an enemy
    bool isDead = false;           // the death has completed (enemies, civilians and police)
    bool isHeadShot = false;
    DeathType deathType = DeathType::Animation;
    std::vector<engine::TemplateRef> deadbody; // ragdolls; one is picked at random
    float DeadBodyLifeTime = 60.0f;
    int hp = 100;
    bool haveAction = true; // may hits on this character start the bullet camera
    std::vector<engine::Ref<kits::HitReceiver>> hitBodies;
    engine::EventList onDeath;

    void Start() override;
    void Update() override;

    // The hit zones' entry; true when the character is (now or already) out of health.
    virtual bool ApplyDamage(int damage, engine::Vec3 velosity, engine::GameObject* hit, float distance);
    // The same without the "OnHit" message and the health bar, recording the death variant
    // (0 reports the kill as a head shot).
    virtual bool ApplyDamage(int damage, engine::Vec3 velosity, engine::GameObject* hit, float distance, int suffix);
    virtual void AfterDead(int suffix);

    void Dead(int suffix);
    void ShotDetector(bool value);
    void LookAtPlayer();
    void LookAtobj(engine::GameObject* obj);
    void SplineMoveStop();
    // Poses `dst` (a ragdoll copy) like `src`, matching children by name, depth first.
    void CopyTransformsRecurse(engine::Transform& src, engine::GameObject* dst);

    float distanceOfLastHit() const { return distancedamage; }
    engine::GameObject* lastHitObject() const { return hitobject.get(); }
    engine::Vec3 lastHitVelocity() const { return hitvelocity; }

private:
    void collectHitBodies();
    void registerCharacter();
    void dieAsEnemy(int suffix);
    void swapBody();
    void settleBody();
    void spawnRagdoll();
    void struckLimb(engine::GameObject& limb);
    static void carryLook(engine::Transform& living, engine::Transform& dead);

    engine::Ref<engine::Animator> _animator;
    float distancedamage = 0.0f;
    int deadsuffix = 0;
    engine::Vec3 hitvelocity{0.0f};
    engine::Ref<engine::GameObject> hitobject;
    bool deadAnimation = false;
};

} // namespace game
