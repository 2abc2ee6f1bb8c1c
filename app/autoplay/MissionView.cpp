/*
 * Takes a snapshot of the running mission and offers the aiming helpers that work with it.
 * MissionView::read finds the mission manager first, then fills in the screen, the clock, the
 * player's equipment and the living characters with their hit zones. turnView converts a wanted
 * turn into mouse axis input using the motor and controller from that snapshot, and firstHit
 * classifies what a ray strikes, using the same object ids that the characters carry.
 */
#include "app/autoplay/MissionView.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/mission/GameStateManager.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/Hit_Body.h"
#include "game/opponents/Hit_Box.h"
#include "game/opponents/Hit_Head.h"
#include "game/player/FPSInputController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerUIManager.h"
#include "kits/path/PathMover.h"
#include "kits/weapon/PlayerMotor.h"
#include "kits/weapon/WeaponHolder.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// Several screens may be active at once, so the order is a priority: a result outranks pause and
// objective, and the gameplay screen counts only when none of the others is up.
MissionView::Screen screenOf(const game::GameStateManager& m) {
    using S = MissionView::Screen;
    if (shown(m.levelCompletedScreen)) return S::Succeeded;
    if (shown(m.levelFailScreen)) return S::Failed;
    if (shown(m.gamePauseScreen)) return S::Paused;
    if (shown(m.gameObjectiveScreen)) return S::Objective;
    if (shown(m.gameplayScreen)) return S::Playing;
    return S::None;
}

// Absolute values keep a mirrored object, whose scale has negative components, from yielding a
// negative or too small radius.
float maxAbs(engine::Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }
float minAbs(engine::Vec3 v) { return std::min({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// The largest ball inside the collider's shape, at the object's scale.
float innerRadius(const engine::Collider& c) {
    const engine::Vec3 scale = c.transform().lossyScale();
    // The shortest side limits the ball: a 2 x 4 x 1 box at scale 1 gives 0.5.
    if (auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) return 0.5f * minAbs(box->size * scale);
    if (auto* ball = dynamic_cast<const engine::SphereCollider*>(&c)) return ball->radius * minAbs(scale);
    if (auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&c)) return capsule->radius * minAbs(scale);
    // Other shapes fall back to their bounds, without applying the scale again.
    const engine::Bounds b = c.bounds();
    return 0.5f * minAbs(b.size());
}

// The smallest ball around it.
float outerRadius(const engine::Collider& c) {
    const engine::Vec3 scale = c.transform().lossyScale();
    // Half the diagonal reaches the corners: the same 2 x 4 x 1 box gives about 2.29.
    if (auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) return 0.5f * glm::length(box->size * scale);
    if (auto* ball = dynamic_cast<const engine::SphereCollider*>(&c)) return ball->radius * maxAbs(scale);
    // Half the height covers the capsule's ends, and the radius takes over when it is larger.
    // Radius 0.5 and height 2 at scale 1 give 1.
    if (auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&c))
        return std::max(capsule->radius, 0.5f * capsule->height) * maxAbs(scale);
    return 0.5f * glm::length(c.bounds().size());
}

// The zone's damage multiplier, or nothing for a receiver that does not hurt (a wall's).
std::optional<float> damageMultOf(const kits::HitReceiver& r, bool& head) {
    // Cleared first, so the caller gets a definite value on every return path.
    head = false;
    if (auto* h = dynamic_cast<const game::Hit_Head*>(&r)) {
        head = true;
        return h->DamageMult;
    }
    if (auto* b = dynamic_cast<const game::Hit_Body*>(&r)) return b->DamageMult;
    if (auto* x = dynamic_cast<const game::Hit_Box*>(&r)) return x->DamageMult;
    return std::nullopt;
}

// A zone needs an enabled receiver with a damage multiplier and, on the same object, an enabled
// collider that is not a trigger. The result may be empty, which readCharacters has to handle.
std::vector<HitZone> zonesOf(const game::DamageManager& body) {
    std::vector<HitZone> zones;
    for (kits::HitReceiver* r : body.gameObject().getComponentsInChildren<kits::HitReceiver>()) {
        if (!r->isActiveAndEnabled()) continue;
        bool head = false;
        const std::optional<float> mult = damageMultOf(*r, head);
        engine::Collider* collider = r->gameObject().getComponent<engine::Collider>();
        if (!mult || !collider || !collider->isActiveAndEnabled() || collider->isTrigger) continue;
        HitZone z;
        z.collider = collider;
        // The collider's centre is local to its object; aiming needs it in world space.
        z.center = collider->transform().transformPoint(collider->center);
        z.radius = innerRadius(*collider);
        z.reach = outerRadius(*collider);
        z.damageMult = *mult;
        z.head = head;
        zones.push_back(z);
    }
    return zones;
}

bool listed(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject& object) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == &object; });
}

void readCharacters(MissionView& view) {
    const game::EnemyManager* registry = game::EnemyManager::instance.get();
    for (game::DamageManager* d : engine::findObjectsOfType<game::DamageManager>()) {
        if (d->isDead || d->hp <= 0 || d->npcType == game::NPCType::Player) continue;
        Character c;
        c.id = d->gameObject().instanceId();
        c.body = d;
        c.name = d->gameObject().name();
        c.kind = d->npcType;
        c.hp = d->hp;
        // Without an enemy registry no character is marked as one the mission waits for.
        c.mustKill = registry && listed(registry->currentEnemies, d->gameObject());
        c.zones = zonesOf(*d);
        // A mover that is standing still is left out, so a set mover means the character is on the
        // move.
        if (auto* mover = d->gameObject().getComponentInParent<kits::PathMover>(); mover && mover->isMoving()) c.mover = mover;
        // Drops characters with nothing to hit, and also keeps the average below from dividing by
        // zero.
        if (c.zones.empty()) continue;
        engine::Vec3 sum(0.0f);
        for (const HitZone& z : c.zones) sum += z.center;
        c.position = sum / static_cast<float>(c.zones.size());
        view.characters.push_back(std::move(c));
    }
}

// Each early return leaves the remaining fields null, so users of the view must check the pointers
// they need.
void readPlayer(MissionView& view, game::GameStateManager& m) {
    engine::GameObject* player = m.currentPlayer.get();
    if (!player || !player->activeInHierarchy()) return;
    view.motor = player->getComponent<kits::PlayerMotor>();
    view.input = player->getComponent<game::FPSInputController>();
    view.holder = player->getComponent<kits::WeaponHolder>();
    if (auto* health = player->getComponent<game::PlayerHealth>()) view.playerHealth = health->health;
    if (!view.holder) return;
    view.camera = view.holder->viewCamera.get();
    view.rifle = view.holder->heldRifle.get();
    // The held rifle's own camera takes precedence over the holder's. The enabled check follows
    // this choice, so a disabled rifle camera gives null and does not fall back to the holder's.
    if (view.rifle && view.rifle->viewCamera) view.camera = view.rifle->viewCamera.get();
    if (view.camera && !view.camera->isActiveAndEnabled()) view.camera = nullptr;
}

} // namespace

// Without a mission manager the view keeps its defaults: no screen, null pointers and no
// characters.
MissionView MissionView::read() {
    MissionView view;
    game::GameStateManager* m = game::GameStateManager::instance.get();
    if (!m) return view;
    view.mission = m;
    view.screen = screenOf(*m);
    // The running flag alone is not enough: the gameplay screen must be the one on top and no
    // result may be showing.
    view.playRunning = game::GameStateManager::isGameRunning && view.screen == Screen::Playing && !m->resultShown();
    // Seconds below zero count as zero, so they cannot eat into the minutes.
    if (m->useTimeLimit && m->timeCheck) view.secondsLeft = m->minutes * 59.0 + std::max(m->seconds, 0.0f);
    if (const game::PlayerUIManager* ui = game::PlayerUIManager::instance.get()) view.zoomSlider = ui->slider.get();
    readPlayer(view, *m);
    readCharacters(view);
    return view;
}

// Returns the one shared list by mutable reference, so a change made by a caller affects later
// judgesHeadShots calls.
std::vector<std::string>& MissionView::headShotJudges() {
    static std::vector<std::string> judges{"LevelFour", "LevelTen"};
    return judges;
}

// Scans the scene's components on each call until a type, or one of its base types, is on the
// list.
bool MissionView::judgesHeadShots() {
    const std::vector<std::string>& judges = headShotJudges();
    for (engine::Component* c : engine::findObjectsOfType<engine::Component>())
        for (const engine::TypeInfo* t = c->typeInfo(); t; t = t->baseType())
            if (std::find(judges.begin(), judges.end(), t->name) != judges.end()) return true;
    return false;
}

engine::Button* MissionView::tappable(engine::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return nullptr;
    auto* button = object->getComponent<engine::Button>();
    return button && button->isInteractable() ? button : nullptr;
}

engine::Button* MissionView::startButton() const {
    if (!mission || screen != Screen::Objective) return nullptr;
    if (engine::Button* play = tappable(mission->playButton.get())) return play;
    return tappable(mission->skipButton.get());
}

// The pointer refers into `characters` and is valid only while this view exists and that vector is
// unchanged.
const Character* MissionView::find(std::uint64_t id) const {
    for (const Character& c : characters)
        if (c.id == id) return &c;
    return nullptr;
}

// Look speed enters squared for yaw but only once for pitch. With look speed 0.5 and both
// sensitivities 4, sx is 1 and sy is 2, so a turn of yaw 10 and pitch 10 feeds 10 and -5.
bool turnView(const MissionView& view, Angles turn) {
    if (!view.input || !view.motor) return false;
    const float s = view.input->lookSpeed();
    const float sx = s * s * view.motor->sensitivityX;
    const float sy = s * view.motor->sensitivityY;
    // Scales this close to zero would make the divisions below blow up.
    if (std::abs(sx) < 1e-6f || std::abs(sy) < 1e-6f) return false;
    using engine::Input;
    using engine::VirtualInput;
    // A negligible turn feeds nothing on that axis, yet the function still returns true, since the
    // view could be turned.
    if (std::abs(turn.yaw) > 1e-6f) Input::addAxisDelta(VirtualInput::kMouseX, turn.yaw / sx);
    if (std::abs(turn.pitch) > 1e-6f) Input::addAxisDelta(VirtualInput::kMouseY, -turn.pitch / sy);
    return true;
}

// `target` is the instance id of the object holding the DamageManager, the same id as
// Character::id. A miss returns Nothing with distance 0, so check the kind before using the
// distance.
LineHit firstHit(engine::Vec3 from, engine::Vec3 direction, float maxDistance, unsigned mask, std::uint64_t target) {
    LineHit result;
    const auto hit = engine::Physics::raycast(from, direction, maxDistance, mask);
    if (!hit || !hit->gameObject) return result;
    result.distance = hit->distance;
    const auto* body = hit->gameObject->getComponentInParent<game::DamageManager>();
    // A prop that blows up when shot stops the line like a wall, unless it is what is aimed at.
    const bool prop = body && body->npcType == game::NPCType::Intrectable && body->gameObject().instanceId() != target;
    // Geometry leaves `character` at 0, even for a prop that has an id. A prop that is itself the
    // target passes this test and is reported as Target.
    if (!body || prop) {
        result.kind = LineHit::Kind::Geometry;
        return result;
    }
    result.character = body->gameObject().instanceId();
    result.kind = result.character == target ? LineHit::Kind::Target : LineHit::Kind::Character;
    return result;
}

} // namespace app
