/*
 * Carries a character from its first hit to its reported death. Start registers it with the kill
 * registry and hands the bullet-camera setting to its hit zones; ApplyDamage then lowers hp and
 * remembers the last hit. Update notices spent health and calls Dead, which branches on the
 * character type: swap the body, raise the events, tell the registry. For a ragdoll, the living
 * skeleton is copied bone by bone, and the remembered hit decides which limb is pushed and how
 * hard.
 */
#include "game/opponents/DamageManager.h"

#include "engine/animation/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Slider.h"
#include "game/mission/GameStateManager.h"
#include "game/modes/Intrectable.h"
#include "game/opponents/EnemyAi.h"
#include "game/opponents/EnemyManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "kits/bullet/ActionCamera.h"
#include "kits/bullet/HitReceiver.h"
#include "kits/path/PathMover.h"
#include "kits/weapon/Breakable.h"

namespace game {

namespace {

// Only meshes and effects: nothing that acts, collides or is hit.
bool lookOnly(const engine::Transform& piece) {
    for (const auto& c : piece.gameObject().components()) {
        const engine::Component* part = c.get();
        if (!dynamic_cast<const engine::MeshFilter*>(part) && !dynamic_cast<const engine::MeshRenderer*>(part) &&
            !dynamic_cast<const engine::ParticleSystem*>(part))
            return false;
    }
    // One acting part anywhere below disqualifies the whole piece, since a piece is moved with
    // everything under it.
    for (const engine::Transform* child : piece.children())
        if (!lookOnly(*child)) return false;
    return true;
}

// Returns null after a warning when the scene has no registry; callers then skip the report and
// the death still runs its course.
EnemyManager* registry(const engine::GameObject& character) {
    EnemyManager* r = EnemyManager::instance.get();
    if (!r) engine::log::warn("'{}': no kill registry in the scene", character.name());
    return r;
}

} // namespace

void DamageManager::Start() {
    // The turn comes half a second after Start and does nothing if the player camera is not set by
    // then.
    if (lookAtPlayer) invoke(&DamageManager::LookAtPlayer, 0.5f);
    _animator = gameObject().getComponentInChildren<engine::Animator>(true);
    collectHitBodies();
    registerCharacter();
    if (healthFiller) {
        // The bar's full length is the hp held at Start, so 100 hp less a hit of 40 shows as 60 of
        // 100.
        healthFiller->setMaxValue(static_cast<float>(hp));
        healthFiller->setValue(static_cast<float>(hp));
    }
}

void DamageManager::Update() {
    // Death waits for this check, so every hit of a frame lands before the body goes.
    if (hp <= 0 && !isDead) Dead(deadsuffix);
}

void DamageManager::collectHitBodies() {
    hitBodies.clear();
    for (kits::HitReceiver* r : gameObject().getComponentsInChildren<kits::HitReceiver>()) {
        // Copied once, at Start: a later change of haveAction does not reach the hit zones by
        // itself.
        r->action = haveAction;
        hitBodies.emplace_back(r);
    }
}

void DamageManager::registerCharacter() {
    switch (npcType) {
    case NPCType::Enemy:
    case NPCType::EnemyAi:
        if (EnemyManager* r = registry(gameObject())) r->AddEnemy(&gameObject());
        break;
    case NPCType::Civilian:
    // Police are entered as civilians, matching Dead, which reports their loss through
    // CivilianKilled.
    case NPCType::Police:
        if (EnemyManager* r = registry(gameObject())) r->AddCivilian(&gameObject());
        break;
    case NPCType::Player:
    case NPCType::Intrectable:
        break;
    }
}

bool DamageManager::ApplyDamage(int damage, engine::Vec3 velosity, engine::GameObject* hit, float distance) {
    // Hits after the killing one leave the stored hit alone, so the ragdoll is pushed by the shot
    // that killed. They still return true.
    if (hp <= 0) return true;
    hitvelocity = velosity;
    hitobject = hit;
    sendMessage("OnHit");
    distancedamage = distance;
    // hp may end below zero: at 100 hp, three hits of 40 leave 60, 20 and -20, and only the third
    // returns true. Tests therefore use <= 0.
    hp -= damage;
    if (healthFiller) healthFiller->setValue(static_cast<float>(hp));
    return hp <= 0;
}

bool DamageManager::ApplyDamage(int damage, engine::Vec3 velosity, engine::GameObject* hit, float distance, int suffix) {
    if (hp <= 0) return true;
    hitvelocity = velosity;
    hitobject = hit;
    distancedamage = distance;
    hp -= damage;
    // Kept until Update passes it to Dead, because the death itself runs later than the hit.
    deadsuffix = suffix;
    return hp <= 0;
}

void DamageManager::Dead(int suffix) {
    // Update keeps calling while hp is spent and isDead is unset, and props and the player never
    // set isDead here. This latch makes the death run once for them too.
    if (deadAnimation) return;
    deadAnimation = true;
    switch (npcType) {
    case NPCType::EnemyAi:
        // Neighbours hear of it before the body goes and before the registry does.
        if (EnemyAi* ai = gameObject().getComponent<EnemyAi>()) ai->OnDeathEvent();
        dieAsEnemy(suffix);
        break;
    case NPCType::Enemy:
        dieAsEnemy(suffix);
        break;
    case NPCType::Civilian:
        swapBody();
        // Marked for the level scripts that watch a civilian; no kill is counted and no
        // reactions run.
        isDead = true;
        if (EnemyManager* r = registry(gameObject())) r->CivilianKilled(&gameObject());
        break;
    case NPCType::Police:
        swapBody();
        // Dead for whoever watches the officer, a civilian's death for the mission.
        isDead = true;
        // Only onDeath is raised: an officer's death triggers neither onEnemyKilled nor the saved
        // kill count, both of which belong to AfterDead.
        onDeath.invoke();
        settleBody();
        if (EnemyManager* r = registry(gameObject())) r->CivilianKilled(&gameObject());
        break;
    case NPCType::Intrectable:
        if (Intrectable* prop = gameObject().getComponent<Intrectable>()) prop->TriggerEvent();
        if (kits::Breakable* breakable = gameObject().getComponent<kits::Breakable>()) breakable->breakObject();
        break;
    case NPCType::Player:
        break;
    }
}

void DamageManager::dieAsEnemy(int suffix) {
    swapBody();
    AfterDead(suffix);
    // Suffix 0 is what marks the kill as a head shot; any other value reports an ordinary kill.
    if (EnemyManager* r = registry(gameObject())) r->EnemyKilled(&gameObject(), suffix == 0);
}

// An animated death keeps this object in the scene, while a ragdoll death replaces it with a copy.
// If deadbody is empty, the ragdoll path still hides and destroys the living body.
void DamageManager::swapBody() {
    if (deathType == DeathType::Animation) {
        if (_animator) _animator->setTrigger("Death");
        return;
    }
    spawnRagdoll();
    // Hidden at once but destroyed a second later, so the callers can go on using this object for
    // events and the registry report.
    engine::destroy(&gameObject(), 1.0f);
    gameObject().setActive(false);
}

void DamageManager::spawnRagdoll() {
    if (deadbody.empty()) return;
    // The upper bound is exclusive: with three ragdolls the index is 0, 1 or 2.
    const int i = engine::Random::range(0, static_cast<int>(deadbody.size()));
    const engine::Transform& t = transform();
    engine::GameObject* copy = engine::instantiate(deadbody[static_cast<std::size_t>(i)], t.position(), t.rotation());
    if (!copy) return;
    CopyTransformsRecurse(transform(), copy);
    engine::destroy(copy, DeadBodyLifeTime);
}

void DamageManager::CopyTransformsRecurse(engine::Transform& src, engine::GameObject* dst) {
    if (!dst) return;
    engine::Transform& d = dst->transform();
    // World pose, set before the children are visited: moving a parent afterwards would drag along
    // bones already placed.
    d.setRotation(src.rotation());
    d.setPosition(src.position());
    // A snapshot: hit effects moved under `dst` below are not bones to match.
    const std::vector<engine::Transform*> children = d.children();
    for (engine::Transform* c : children) {
        engine::Transform* match = src.find(c->gameObject().name());
        // A ragdoll bone with no living namesake is skipped with everything below it and keeps its
        // pose relative to its parent.
        if (!match) continue;
        // Sticky hit effects stay on the body they struck.
        if (engine::Transform* fx = src.find("FX")) fx->setParent(&d);
        CopyTransformsRecurse(*match, &c->gameObject());
    }
    carryLook(src, d);
    // The struck limb is recognised by name, as the hit was on the living body and the push must
    // go to its ragdoll counterpart.
    if (hitobject && dst->name() == hitobject->name()) struckLimb(*dst);
}

// The dead bone takes the living one's material and the pieces hung on it that the ragdoll lacks;
// they move across as they are, since the living body goes a moment later.
void DamageManager::carryLook(engine::Transform& living, engine::Transform& dead) {
    const auto* worn = living.gameObject().getComponent<engine::MeshRenderer>();
    if (auto* shown = dead.gameObject().getComponent<engine::MeshRenderer>(); worn && shown) shown->material = worn->material;
    // Gathered first and moved afterwards, because setParent changes the child list being walked.
    std::vector<engine::Transform*> pieces;
    // A piece moves only if the dead bone has no child of that name, it is switched on, and it is
    // purely visual; hit zones and other working parts stay behind.
    for (engine::Transform* c : living.children())
        if (!dead.find(c->gameObject().name()) && c->gameObject().activeSelf() && lookOnly(*c)) pieces.push_back(c);
    for (engine::Transform* piece : pieces) piece->setParent(&dead);
}

void DamageManager::struckLimb(engine::GameObject& limb) {
    if (kits::ActionCamera* camera = kits::ActionCamera::instance.get()) camera->setLookAt(&limb);
    // The stored hit velocity is applied as one impulse, so a limb without a rigidbody is only
    // looked at, not pushed.
    if (engine::Rigidbody* body = limb.getComponent<engine::Rigidbody>()) body->addForce(hitvelocity, engine::ForceMode::Impulse);
}

// The shared end of both enemy types. isDead is set before the events, so listeners already see
// the character as dead. The suffix is unused here but is there for overrides.
void DamageManager::AfterDead(int) {
    isDead = true;
    onEnemyKilled.invoke();
    onDeath.invoke();
    PlayerPrefsManager::SetEnemyKilled(1);
    settleBody();
}

void DamageManager::settleBody() {
    // The kill shot may have frozen the character in its pose.
    if (_animator) _animator->setEnabled(true);
    // The path keeps carrying the body for 0.2 seconds before it is stopped.
    invoke(&DamageManager::SplineMoveStop, 0.2f);
}

// Each call with true passes another 1 to the head shot record; false only clears the flag.
void DamageManager::ShotDetector(bool value) {
    isHeadShot = value;
    if (value) PlayerPrefsManager::SetHeadshot(1);
}

void DamageManager::LookAtPlayer() {
    GameStateManager* gsm = GameStateManager::instance.get();
    if (gsm && gsm->playerCam) transform().lookAt(gsm->playerCam->transform());
}

void DamageManager::LookAtobj(engine::GameObject* obj) {
    if (obj) transform().lookAt(obj->transform());
}

// The mover may sit on the object that carries the character along its path.
void DamageManager::SplineMoveStop() {
    if (kits::PathMover* mover = gameObject().getComponentInParent<kits::PathMover>(true)) mover->stop();
}

[[maybe_unused]] static const bool npcTypeNames = engine::registerEnum<NPCType>(
    "NPCType", {{"Enemy", 0}, {"Civilian", 1}, {"Player", 2}, {"Intrectable", 3}, {"EnemyAi", 4}, {"Police", 5}});
// The numbers must stay equal to the DeathType enumerators, or a name would select the wrong kind
// of death.
[[maybe_unused]] static const bool deathTypeNames =
    engine::registerEnum<DamageManager::DeathType>("DeathType", {{"Animation", 0}, {"Ragdoll", 1}});

LONGSHOT_COMPONENT(DamageManager) {
    type.field("npcType", &DamageManager::npcType)
        .field("healthFiller", &DamageManager::healthFiller)
        .field("lookAtPlayer", &DamageManager::lookAtPlayer)
        .field("deathType", &DamageManager::deathType)
        .field("deadbody", &DamageManager::deadbody)
        .field("DeadBodyLifeTime", &DamageManager::DeadBodyLifeTime)
        .field("hp", &DamageManager::hp)
        .field("haveAction", &DamageManager::haveAction)
        .field("onDeath", &DamageManager::onDeath)
        .op("AfterDead", &DamageManager::AfterDead)
        .op("Dead", &DamageManager::Dead)
        .op("ShotDetector", &DamageManager::ShotDetector)
        .op("LookAtPlayer", &DamageManager::LookAtPlayer)
        .op("LookAtobj", &DamageManager::LookAtobj)
        .op("SplineMoveStop", &DamageManager::SplineMoveStop);
}

} // namespace game
