/*
 * Listens to every bullet strike while enabled and answers the player's own: a character gets the
 * marker and perhaps a lean, bare scenery gets a puff. OnStrike picks the response and the
 * LateUpdate that follows carries it on, hiding the marker when its time is up and advancing each
 * lean in flinches_. A lean is written straight onto the spine bone, so step remembers what it
 * wrote in order to take it out again.
 */
#include "game/player/HitFeedback.h"

#include "engine/reflect/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SurfacePatterns.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/frontend/HudPalette.h"
#include "game/opponents/DamageManager.h"
#include "kits/core/TemplateSpawner.h"
#include "kits/weapon/PlayerMotor.h"

#include <cmath>
#include <numbers>

namespace game {

void HitFeedback::OnEnable() { listener_ = kits::Bullet::anyStruck.subscribe(this, &HitFeedback::OnStrike); }

void HitFeedback::OnDisable() {
    kits::Bullet::anyStruck.unsubscribe(listener_);
    if (marker) marker->setEnabled(false);
    // Stepping to the end time takes the lean back out; dropping the list alone would leave an
    // unanimated body bent.
    for (Flinch& f : flinches_) step(f, f.start + flinchSeconds, flinchDegrees, flinchSeconds);
    flinches_.clear();
}

void HitFeedback::OnStrike(const engine::RaycastHit& hit, kits::HitReceiver* receiver, const kits::Bullet& bullet) {
    const engine::GameObject* shooter = bullet.shooter.get();
    // A shooter with a PlayerMotor is what marks the bullet as the player's.
    if (!shooter || !shooter->getComponent<kits::PlayerMotor>() || !hit.gameObject) return;
    if (DamageManager* body = hit.gameObject->getComponentInParent<DamageManager>(true)) {
        // Either sign counts as a kill: the flag, or health at zero or below.
        const bool kill = body->isDead || body->hp <= 0;
        showMarker(kill);
        if (!kill) startFlinch(body->gameObject(), bullet.forward);
        return;
    }
    // Surfaces with a hit receiver of their own leave their own mark.
    if (receiver) return;
    const engine::MeshRenderer* surface = surfaceOf(*hit.gameObject);
    // Without a glass effect a pane is treated like any other surface: it gets the ordinary puff,
    // coloured by its material.
    const bool glass = surface && surface->material.surface == engine::Surface::Glass && glassEffect;
    const engine::TemplateRef& effect = glass ? glassEffect : missEffect;
    if (!effect) return;
    // A normal of almost no length gives lookRotation no direction, so the puff then faces back
    // along the shot.
    const engine::Vec3 n = glm::length(hit.normal) > 1e-6f ? hit.normal : -bullet.forward;
    if (engine::GameObject* puff = kits::TemplateSpawner::spawn(effect, hit.point, engine::lookRotation(n))) {
        if (surface && !glass) colourPuff(*puff, *surface);
        engine::destroy(puff, glass ? glassEffectLife : missEffectLife);
    }
}

// The struck object's own renderer wins; otherwise a parent's is used, as when the collider sits
// on a child. The result may be null, and the puff then keeps its template's colours.
const engine::MeshRenderer* HitFeedback::surfaceOf(const engine::GameObject& struck) {
    const auto* renderer = struck.getComponent<engine::MeshRenderer>();
    return renderer ? renderer : struck.getComponentInParent<engine::MeshRenderer>();
}

// The puff takes after what was struck: its dust, sparks or splash (engine::impactPuff).
void HitFeedback::colourPuff(engine::GameObject& puff, const engine::MeshRenderer& surface) {
    auto* ps = puff.getComponent<engine::ParticleSystem>();
    if (!ps) return;
    const engine::ImpactPuff look = engine::impactPuff(surface.material.surface, surface.material.color);
    ps->startColor = look.color;
    // Particles darken to nine tenths and fade to nothing. The size below scales the template's
    // own value, while gravity and look replace it.
    ps->endColor = engine::Vec4(engine::Vec3(look.color) * 0.9f, 0.0f);
    ps->endSize *= look.growth;
    ps->gravity = look.gravity;
    ps->look = look.look;
    if (look.look == engine::ParticleSystem::Look::Shard) ps->spin = 540.0f;
}

void HitFeedback::showMarker(bool kill) {
    engine::Image* image = marker.get();
    if (!image) return;
    image->color = HudPalette::colour(kill ? HudPalette::Role::Kill : HudPalette::Role::Hit);
    image->setEnabled(true);
    // Real time keeps the marker's stay the same in slow motion, and a further hit starts it
    // afresh.
    markerUntil_ = engine::Time::unscaledTime() + markerSeconds;
}

// The spine leans along the shot for a moment, on top of whatever pose it has.
void HitFeedback::startFlinch(engine::GameObject& body, engine::Vec3 shotDirection) {
    engine::Transform* spine = body.transform().findDeep("Spine");
    if (!spine) return;
    // The axis lies level and across the shot: a shot along (0, 0, 1) gives (1, 0, 0), and turning
    // about that tips the top of the spine the way the bullet flies. A vertical shot gives a zero
    // axis, which cannot be normalized, so it causes no lean.
    engine::Vec3 axis = glm::cross(engine::Vec3(0, 1, 0), shotDirection);
    if (glm::length(axis) < 1e-4f) return;
    // The lean starts as no rotation and the bone's present rotation counts as written, so the
    // first step has a valid pose to work from.
    flinches_.push_back(
        {&spine->gameObject(), glm::normalize(axis), engine::Time::time(), engine::identityQuat(), spine->rotation()});
}

// One frame of a lean; false once it is over. The bone's pose without the lean is what someone else
// (the animator) wrote since, or else what was there before the lean: it never builds up, and an
// unanimated body stands straight again at the end.
bool HitFeedback::step(Flinch& f, double now, float degrees, float seconds) {
    engine::GameObject* bone = f.bone.get();
    if (!bone) return false;
    engine::Transform& t = bone->transform();
    const engine::Quat current = t.rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // lets differences of up to about 0.16 degrees pass as untouched.
    const bool untouched = std::abs(glm::dot(current, f.written)) > 0.999999f;
    // What was written is offset * pose, so multiplying by the inverse offset on the left gives
    // the pose back.
    const engine::Quat pose = untouched ? glm::inverse(f.offset) * current : current;
    const double k = (now - f.start) / seconds;
    if (k >= 1.0) {
        t.setRotation(pose);
        return false;
    }
    // Quick to lean, slower to come back.
    const float angle = degrees * static_cast<float>(std::sin(k * std::numbers::pi) * (1.0 - k));
    // The angle is a sine hump damped by the time left: with 14 degrees it is about 7.4 at a
    // quarter of the time, 7 at half and 2.5 at three quarters.
    f.offset = glm::angleAxis(glm::radians(angle), f.axis);
    f.written = f.offset * pose;
    t.setRotation(f.written);
    return true;
}

void HitFeedback::LateUpdate() {
    if (engine::Image* image = marker.get(); image && image->enabled() && engine::Time::unscaledTime() >= markerUntil_)
        image->setEnabled(false);
    const double now = engine::Time::time();
    // A lean leaves the list when it has run its time or its bone is gone. Leans run on game time,
    // so they slow down with the world, unlike the marker.
    std::erase_if(flinches_, [&](Flinch& f) { return !step(f, now, flinchDegrees, flinchSeconds); });
}

LONGSHOT_COMPONENT(HitFeedback) {
    type.field("marker", &HitFeedback::marker)
        .field("markerSeconds", &HitFeedback::markerSeconds)
        .field("missEffect", &HitFeedback::missEffect)
        .field("missEffectLife", &HitFeedback::missEffectLife)
        .field("glassEffect", &HitFeedback::glassEffect)
        .field("glassEffectLife", &HitFeedback::glassEffectLife)
        .field("flinchDegrees", &HitFeedback::flinchDegrees)
        .field("flinchSeconds", &HitFeedback::flinchSeconds);
}

} // namespace game
