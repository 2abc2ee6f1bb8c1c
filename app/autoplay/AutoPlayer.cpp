#include "app/autoplay/AutoPlayer.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/mission/GameStateManager.h"
#include "game/modes/WaveControl.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/Hit_Head.h"
#include "game/player/FPSInputController.h"
#include "game/player/PlayerHealth.h"
#include "kits/bullet/Bullet.h"
#include "kits/path/PathMover.h"
#include "kits/weapon/PlayerMotor.h"
#include "kits/weapon/RifleBase.h"
#include "kits/weapon/WeaponHolder.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace app {

namespace {

using engine::Input;
using engine::Vec3;
using engine::VirtualInput;
using kits::RifleState;

constexpr float kLookGain = 0.9f;         // share of the aim error corrected per frame
constexpr float kMaxTurnUnzoomed = 25.0f; // degrees per frame, a quick flick
constexpr float kZoomInWithin = 3.0f;     // degrees off the target before looking through the scope
constexpr float kZoomOutBeyond = 8.0f;    // degrees off: back out to find it
constexpr float kSteadyBreath = 0.15f;    // the motor's breath value at which the sway is calm
constexpr float kBystanderMargin = 0.12f; // units kept between the bullet's path and anyone else
constexpr double kGiveUpBlocked = 4.0;    // game seconds without a clear line before another target
constexpr double kUnreachableFor = 6.0;   // game seconds a given-up target is left alone
constexpr double kTapInterval = 0.25;     // real seconds between two taps of the same screen
constexpr double kReadingTime = 1.0;      // real seconds the objective screen is read
constexpr float kClockTooShort = 3.0f;    // game seconds left: letting the clock run out is cheaper
constexpr float kScopeView = 12.0f;       // units across the scope's view at the target

double gameNow() { return engine::Engine::current().time().gameTime; }
double realNow() { return engine::Engine::current().time().realTime; }

// Game seconds the coming frame will last, taken to be as long as the last one.
float nextFrameTime() {
    const engine::TimeState& t = engine::Engine::current().time();
    return std::max(t.unscaledDelta * t.timeScale, 1e-4f);
}

Vec3 forwardOf(const engine::Camera& cam) { return cam.transform().forward(); }
Vec3 positionOf(const engine::Camera& cam) { return cam.transform().position(); }

bool isEnemyKind(game::NPCType k) { return k == game::NPCType::Enemy || k == game::NPCType::EnemyAi; }

std::string kindName(game::NPCType k) {
    switch (k) {
    case game::NPCType::Civilian:
        return "a civilian";
    case game::NPCType::Intrectable:
        return "an object";
    default:
        return "an enemy";
    }
}

} // namespace

bool AutoPlayer::answerQuestions() {
    if (!consent_.showing()) return false;
    consent_.advance();
    return true;
}

void AutoPlayer::beforeFrame() {
    const MissionView view = MissionView::read();
    screen_ = view.screen;
    if (answerQuestions()) {
        plan_ = "answering the advertising consent";
        return;
    }
    if (!view.mission) {
        plan_ = "waiting for a mission";
        return;
    }
    if (const std::uint64_t mission = view.mission->instanceId(); mission != mission_) {
        mission_ = mission;
        judgesHeadShots_ = MissionView::judgesHeadShots();
    }
    switch (view.screen) {
    case MissionView::Screen::Objective: {
        // The objective is read before play starts.
        plan_ = "reading the objective";
        engine::Button* start = view.startButton();
        if (!start) return;
        if (objectiveShownAt_ < 0) objectiveShownAt_ = realNow();
        if (realNow() - objectiveShownAt_ >= kReadingTime && realNow() - lastTap_ >= kTapInterval) {
            plan_ = "starting the mission";
            tap(*start);
        }
        return;
    }
    case MissionView::Screen::Succeeded:
    case MissionView::Screen::Failed:
        holdBreath(false);
        plan_ = view.screen == MissionView::Screen::Succeeded ? "done: mission complete" : "done: mission failed";
        return;
    case MissionView::Screen::Paused:
    case MissionView::Screen::None:
        holdBreath(false);
        return;
    case MissionView::Screen::Playing:
        if (view.playRunning) playFrame(view);
        return;
    }
}

void AutoPlayer::playFrame(const MissionView& view) {
    manageAmmunition(view);
    if (!view.camera || !view.motor || !view.input || !view.rifle) {
        plan_ = "waiting for the rifle";
        return;
    }
    const std::optional<std::uint64_t> chosen = chooseTarget(view);
    const Character* target = chosen ? view.find(*chosen) : nullptr;
    if (!target) return; // chooseTarget said why
    const std::optional<Shot> shot = planShot(view, *target);
    if (!shot) {
        unreachableUntil_[target->id] = gameNow() + kUnreachableFor;
        target_.reset();
        idle(view, "no zone of " + target->name + " to aim at");
        return;
    }

    const Vec3 from = positionOf(*view.camera);
    const Vec3 dir = glm::normalize(shot->aim - from);
    const float error = angleBetween(forwardOf(*view.camera), dir);
    const bool zoomed = view.rifle->zoomed;

    // Fire first: the rifle shoots along the view as it is now, before this frame's turn.
    const bool steady = !view.motor->noise() || view.motor->breathHold() <= kSteadyBreath;
    if (shot->clear && shot->timed && zoomed && steady && error <= shot->tolerance && readyToFire(view))
        pressOnce(VirtualInput::kFire1);

    // The next shot leaves a frame later: turn to where the aim point will be by then, or a
    // moving target stays a frame's worth of turning ahead of the view.
    look(view, glm::normalize(shot->nextAim - from));
    // Through the scope, a view some twelve units across at the target's distance.
    if (error <= kZoomInWithin)
        zoom(view, glm::degrees(2.0f * std::atan2(kScopeView / 2.0f, shot->distance)));
    else if (error >= kZoomOutBeyond)
        zoom(view, std::nullopt);
    holdBreath(zoomed && error <= kZoomInWithin);

    if (shot->clear) {
        blockedSince_ = -1.0;
    } else {
        if (blockedSince_ < 0) blockedSince_ = gameNow();
        if (gameNow() - blockedSince_ > kGiveUpBlocked) {
            unreachableUntil_[target->id] = gameNow() + kUnreachableFor;
            target_.reset();
            blockedSince_ = -1.0;
        }
        plan_ += " (waiting for a clear line)";
    }
}

bool AutoPlayer::bodyShotOnly() const { return goal_ == PlayGoal::Lose && judgesHeadShots_; }

bool AutoPlayer::wanted(const Character& c) const {
    if (goal_ == PlayGoal::Win) return c.mustKill || isEnemyKind(c.kind);
    return false;
}

std::optional<std::uint64_t> AutoPlayer::chooseTarget(const MissionView& view) {
    const double now = gameNow();
    auto reachable = [&](const Character& c) {
        auto it = unreachableUntil_.find(c.id);
        return it == unreachableUntil_.end() || it->second <= now;
    };
    // Who may be shot for the goal, and the words for it.
    std::vector<const Character*> candidates;
    std::string why;
    const bool anyListed =
        std::any_of(view.characters.begin(), view.characters.end(), [](const Character& c) { return c.mustKill; });
    if (goal_ == PlayGoal::Win) {
        for (const Character& c : view.characters)
            if ((anyListed ? c.mustKill : isEnemyKind(c.kind)) && reachable(c)) candidates.push_back(&c);
        why = "taking out ";
    } else if (!(view.secondsLeft && *view.secondsLeft < kClockTooShort)) {
        // A death the mission cannot forgive: anyone who is not an enemy, else (on a head-shot-only
        // level) an enemy struck anywhere but the head.
        for (const Character& c : view.characters)
            if (!c.mustKill && !isEnemyKind(c.kind) && c.kind != game::NPCType::Intrectable && reachable(c))
                candidates.push_back(&c);
        why = "shooting ";
        if (candidates.empty() && judgesHeadShots_) {
            for (const Character& c : view.characters)
                if (isEnemyKind(c.kind) && reachable(c)) candidates.push_back(&c);
            why = "a body shot on ";
        }
    }
    if (candidates.empty()) {
        target_.reset();
        if (goal_ == PlayGoal::Win)
            idle(view, anyListed ? "waiting: every enemy is out of reach for now" : "waiting: no enemy in sight");
        else if (view.secondsLeft)
            idle(view, fmt::format("waiting out the clock ({:.0f} s left)", *view.secondsLeft));
        else
            idle(view, "waiting for the enemies' fire or their escape");
        return std::nullopt;
    }
    if (target_ && std::any_of(candidates.begin(), candidates.end(), [&](const Character* c) { return c->id == *target_; })) {
        const Character* c = view.find(*target_);
        plan_ = why + c->name + (goal_ == PlayGoal::Lose ? " (" + kindName(c->kind) + ")" : "");
        return target_;
    }
    // The cheapest to reach: least turning, then nearest.
    const Vec3 from = positionOf(*view.camera);
    const Vec3 forward = forwardOf(*view.camera);
    auto cost = [&](const Character* c) {
        return angleBetween(forward, c->position - from) + 0.01f * glm::length(c->position - from);
    };
    const Character* best = *std::min_element(candidates.begin(), candidates.end(),
                                              [&](const Character* a, const Character* b) { return cost(a) < cost(b); });
    target_ = best->id;
    blockedSince_ = -1.0;
    plan_ = why + best->name + (goal_ == PlayGoal::Lose ? " (" + kindName(best->kind) + ")" : "");
    return target_;
}

std::optional<AutoPlayer::Shot> AutoPlayer::planShot(const MissionView& view, const Character& target) const {
    // Zones worth aiming at: those whose one hit kills (a head-shot-only level: the head to win,
    // anything else to lose), biggest first.
    // The head first when it kills: a head shot pays, and some levels' scripts accept nothing else.
    const auto killing = [&](const HitZone& z) {
        return z.damageMult * static_cast<float>(bulletDamage_) >= static_cast<float>(target.hp);
    };
    const bool anyKills = std::any_of(target.zones.begin(), target.zones.end(), killing);
    const bool avoidHead = bodyShotOnly() && isEnemyKind(target.kind);
    std::vector<const HitZone*> zones;
    for (const HitZone& z : target.zones) {
        if (z.damageMult <= 0.0f || (avoidHead && z.head) || (anyKills && !killing(z))) continue;
        zones.push_back(&z);
    }
    if (zones.empty()) return std::nullopt;
    std::stable_sort(zones.begin(), zones.end(), [&](const HitZone* a, const HitZone* b) {
        if (a->head != b->head) return a->head && !avoidHead;
        return a->radius > b->radius;
    });

    const Vec3 from = positionOf(*view.camera);
    const float frame = nextFrameTime();
    const float speed = std::max(glm::length(velocityOf(target.id)), target.mover ? target.mover->speed : 0.0f);
    std::optional<Shot> first;
    for (const HitZone* z : zones) {
        Shot shot;
        shot.target = target.id;
        shot.aim = leadPoint(from, motionOf(target, z->center), bullet_, frame);
        shot.nextAim = leadPoint(from, motionOf(target, z->center, frame), bullet_, frame);
        shot.distance = glm::length(shot.aim - from);
        if (shot.distance < 1e-3f) continue;
        // Where the frame the bullet meets it in could be either of two, aim between the two
        // places; fire only if the half frame's walk either way still strikes the zone.
        if (const int edge = stepEdge(shot.distance, bullet_, frame); edge != 0 && speed > 0.0f) {
            const float other = static_cast<float>(edge) * frame;
            shot.aim = 0.5f * (shot.aim + leadPoint(from, motionOf(target, z->center, other), bullet_, frame));
            shot.nextAim = 0.5f * (shot.nextAim + leadPoint(from, motionOf(target, z->center, frame + other), bullet_, frame));
            shot.timed = 0.5f * speed * frame < 0.5f * z->radius;
        }
        shot.tolerance = glm::degrees(std::atan2(0.6f * z->radius, shot.distance));
        shot.clear = pathIsClear(view, from, (shot.aim - from) / shot.distance, shot.distance, target);
        if (shot.clear) return shot;
        if (!first) first = shot;
    }
    return first;
}

bool AutoPlayer::pathIsClear(const MissionView& view, Vec3 from, Vec3 dir, float distance, const Character& target) const {
    // What stands in the line now: the target itself is fine, anything else before it is not.
    const LineHit hit = firstHit(from, dir, distance + 2.0f, bullet_.hitMask, target.id);
    if (hit.kind == LineHit::Kind::Character) return false;
    if (hit.kind == LineHit::Kind::Geometry && hit.distance < distance - 0.3f) return false;
    // Where everyone else will be as the bullet passes them.
    const float frame = nextFrameTime();
    for (const Character& c : view.characters) {
        // Props stand still and stop the line only where it strikes them (above).
        if (c.id == target.id || c.kind == game::NPCType::Intrectable) continue;
        const float speed = glm::length(velocityOf(c.id));
        for (const HitZone& z : c.zones) {
            const float along = glm::dot(z.center - from, dir);
            if (along < 0.0f || along > distance + z.reach) continue;
            const Vec3 then = motionOf(c, z.center)(flightTime(along, bullet_, frame));
            const float margin = kBystanderMargin + speed * frame;
            if (distanceToSegment(from, dir, distance + z.reach, then) < z.reach + margin) return false;
        }
    }
    return true;
}

Vec3 AutoPlayer::velocityOf(std::uint64_t character) const {
    auto it = tracks_.find(character);
    return it == tracks_.end() ? Vec3(0.0f) : it->second.velocity;
}

// A point of a character, carried on by its path when it walks one (corners and turns included),
// else by the velocity seen lately. `ahead` starts the clock that much later.
Motion AutoPlayer::motionOf(const Character& c, Vec3 point, float ahead) const {
    if (const kits::PathMover* mover = c.mover.get()) {
        auto it = tracks_.find(c.id);
        const bool forward = it == tracks_.end() || it->second.forward;
        const Vec3 now = mover->transform().position();
        return [mover, forward, now, point, ahead](float t) { return point + alongPath(*mover, forward, t + ahead) - now; };
    }
    const Vec3 velocity = velocityOf(c.id);
    return [velocity, point, ahead](float t) { return point + velocity * (t + ahead); };
}

void AutoPlayer::look(const MissionView& view, Vec3 direction) {
    const Angles turn = turnBetween(forwardOf(*view.camera), direction);
    // Through the scope a drag covers less of the world; keep a flick within the view.
    float maxTurn = kMaxTurnUnzoomed;
    if (view.rifle->zoomed && view.camera) maxTurn = std::max(0.05f, 0.5f * view.camera->fieldOfView);
    turnView(view, {std::clamp(turn.yaw * kLookGain, -maxTurn, maxTurn), std::clamp(turn.pitch * kLookGain, -maxTurn, maxTurn)});
}

void AutoPlayer::zoom(const MissionView& view, std::optional<float> fov) {
    engine::Slider* slider = view.zoomSlider;
    if (!slider || !slider->isInteractable() || view.rifle->state == RifleState::Reloading) return;
    const float lo = std::min(slider->minValue(), slider->maxValue());
    const float hi = std::max(slider->minValue(), slider->maxValue());
    // Anywhere below the top of the slider looks through the scope.
    const float want = fov ? std::clamp(*fov, lo, hi - 0.01f * (hi - lo)) : hi;
    if (std::abs(slider->value() - want) > 0.01f * (hi - lo)) slider->setValue(want);
}

void AutoPlayer::holdBreath(bool hold) {
    if (hold == breathHeld_) return;
    breathHeld_ = hold;
    hold ? Input::pressKey(engine::KeyCode::LeftShift) : Input::releaseKey(engine::KeyCode::LeftShift);
}

bool AutoPlayer::readyToFire(const MissionView& view) const {
    const kits::RifleBase& r = *view.rifle;
    return r.active && r.state == RifleState::Ready && r.chambered > 0 &&
           engine::Engine::current().time().gameTime > r.lastShotTime + r.fireInterval;
}

void AutoPlayer::tap(engine::Button& button) {
    lastTap_ = realNow();
    button.click();
}

void AutoPlayer::pressOnce(std::string_view button) {
    // Down and up before the frame: the game sees it held for exactly that frame.
    Input::pressButton(button);
    Input::releaseButton(button);
}

void AutoPlayer::manageAmmunition(const MissionView& view) {
    if (realNow() - lastAmmoAction_ < 1.0) return;
    const kits::RifleBase* r = view.rifle;
    if (!r || r->state != RifleState::Ready || r->chambered > 0 || r->magazine > 0) return;
    if (r->reserve > 0 || r->unlimitedReserve) {
        // Empty but not reloading: ask for it.
        lastAmmoAction_ = realNow();
        Input::pressKey(engine::KeyCode::R);
        Input::releaseKey(engine::KeyCode::R);
    } else if (view.holder && view.holder->rifles.size() > 1) {
        // Out of rounds altogether: the next rifle.
        lastAmmoAction_ = realNow();
        Input::pressKey(engine::KeyCode::Q);
        Input::releaseKey(engine::KeyCode::Q);
    }
}

void AutoPlayer::idle(const MissionView& view, std::string why) {
    plan_ = std::move(why);
    holdBreath(false);
    if (view.rifle && view.rifle->zoomed) zoom(view, std::nullopt);
}

void AutoPlayer::afterFrame() {
    learnBullets();
    trackCharacters();
    const MissionView view = MissionView::read();
    // A rifle's last shot time moves with every round it fires.
    if (view.rifle) {
        const std::uint64_t rifle = view.rifle->instanceId();
        if (rifle == shotRifle_ && view.rifle->lastShotTime != lastShotTime_) ++stats_.shots;
        shotRifle_ = rifle;
        lastShotTime_ = view.rifle->lastShotTime;
    }
    screen_ = view.screen;
    // The health object is switched off as it runs out, so it is looked for among inactive ones.
    for (const game::PlayerHealth* h : engine::findObjectsOfType<game::PlayerHealth>(true))
        if (!h->alive()) playerFell_ = true;
    // Nobody to fight, no waves to bring them and no clock: the mission cannot end by play.
    const bool opponent = game::WaveControl::instance || view.secondsLeft ||
                          std::any_of(view.characters.begin(), view.characters.end(),
                                      [](const Character& c) { return c.mustKill || isEnemyKind(c.kind); });
    if (view.playRunning) idlePlay_ = opponent ? 0.0 : idlePlay_ + engine::Engine::current().time().delta;
}

void AutoPlayer::learnBullets() {
    const game::GameStateManager* m = game::GameStateManager::instance.get();
    const engine::GameObject* view = m ? m->playerCam.get() : nullptr;
    if (!view) return;
    // The player's own bullets start at the view; others' (enemy fire) do not.
    for (kits::Bullet* b : engine::findObjectsOfType<kits::Bullet>()) {
        if (glm::length(b->shotOrigin - view->transform().position()) > 2.0f && b->launched()) continue;
        bullet_.speed = b->speed;
        bullet_.drop = b->drop;
        bullet_.hitMask = b->hitMask;
        bullet_.gravity = std::abs(engine::Physics::gravity().y);
        bulletDamage_ = b->damage;
    }
}

void AutoPlayer::trackCharacters() {
    const double now = gameNow();
    for (game::DamageManager* d : engine::findObjectsOfType<game::DamageManager>(true)) {
        if (d->npcType == game::NPCType::Player) continue;
        const std::uint64_t id = d->gameObject().instanceId();
        const Vec3 p = d->transform().position();
        auto [it, added] = tracks_.try_emplace(id);
        Track& t = it->second;
        if (!added) {
            if (d->hp < t.hp) ++stats_.hits;
            // A kill whose last hit struck the head.
            const engine::GameObject* struck = d->lastHitObject();
            if (d->hp <= 0 && t.hp > 0 && struck && struck->getComponent<game::Hit_Head>()) ++stats_.headShots;
            const double dt = now - t.seenAt;
            // Frames under the near-frozen result screens or slow motion say little about speed.
            if (dt > 1e-3) t.velocity = 0.5f * t.velocity + 0.5f * (p - t.position) / static_cast<float>(dt);
        }
        if (added || now - t.seenAt > 1e-3) {
            t.position = p;
            t.seenAt = now;
        }
        t.hp = d->hp;
        t.dead = d->isDead;
        // Which way it walks its path: the waypoints it heads for come in that order.
        if (const auto* mover = d->gameObject().getComponentInParent<kits::PathMover>(); mover && mover->isMoving()) {
            const int waypoint = mover->targetWaypoint();
            if (t.waypoint >= 0 && waypoint != t.waypoint) t.forward = waypoint > t.waypoint || waypoint == 0;
            t.waypoint = waypoint;
        }
    }
}

} // namespace app
