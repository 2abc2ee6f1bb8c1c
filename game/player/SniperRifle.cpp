/*
 * Drives a rifle as a state machine advanced once per frame. A shot empties the chamber, a
 * cooldown leads back to Ready, and Ready with an empty chamber works the bolt or, with an empty
 * magazine, asks for a reload. Semi-automatic rifles draw the next round at the shot itself. The
 * zoom slider's value doubles as the camera's field of view, so zoom steps and reloads act on the
 * scope by moving the slider. Bolt and reload progress is read from the animator, so the
 * configured state names must match its states.
 */
#include "game/player/SniperRifle.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/frontend/SliderSettings.h"
#include "game/mission/GameStateManager.h"
#include "game/player/KillShotRule.h"
#include "game/player/PlayerUIManager.h"
#include "kits/bullet/Bullet.h"
#include "kits/core/TemplateSpawner.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Time;
using kits::RifleState;

namespace {
// At a field of view of 10 the look speed is 0.16 of the normal one; at 25 it is 0.4.
constexpr float kZoomedSensitivityPerFov = 0.16f / 10.0f;
constexpr float kFovEasing = 10.0f;  // the field of view closes a tenth of its gap per frame
constexpr float kLowestPitch = 0.5f; // slow motion deepens the sounds, down to this
constexpr float kBoltDone = 0.9f;
constexpr float kReloadDone = 0.8f;
constexpr float kMuzzleLife = 3.0f;
constexpr float kShellLife = 5.0f;
} // namespace

void SniperRifle::Start() { takeDisplayReferences(); }

void SniperRifle::takeDisplayReferences() {
    const PlayerUIManager* ui = PlayerUIManager::instance.get();
    // All four references are taken together or not at all; without a slider the zoomed camera
    // keeps its field of view.
    if (!ui || !ui->slider) return;
    zoomSlider_ = ui->slider;
    sliderSettings_ = ui->sliderSettings();
    scope_ = ui->scope;
    noise_ = ui->noise;
}

void SniperRifle::Update() {
    updateGunVisibility();
    // The cycle methods below use the animator without a check of their own and rely on this one.
    if (!animator || !active) return;
    runCycle();
    applyLookSensitivity();
    updateScope();
    // At a time scale of 0.2 the pitch is held at 0.5; at 1 it is normal.
    if (engine::AudioSource* source = audioSource.get()) source->setPitch(std::max(Time::timeScale(), kLowestPitch));
}

void SniperRifle::updateGunVisibility() {
    if (!hideGunWhileZoomed || !motor) return;
    // With this camera off, the gun's visibility is left as it stands.
    if (const engine::Camera* cam = viewCamera.get(); !cam || !cam->isActiveAndEnabled()) return;
    motor->setGunVisible(!zoomed);
}

// The zoomed sensitivity is the one computed by last frame's scope step.
void SniperRifle::applyLookSensitivity() {
    if (!motor) return;
    const float s = zoomed ? zoomedSensitivity : sensitivity;
    motor->setSensitivity(s, s);
}

void SniperRifle::updateScope() {
    engine::Camera* cam = viewCamera.get();
    if (scope_) scope_->setActive(zoomed);
    if (noise_) noise_->setActive(zoomed);
    if (zoomed) {
        if (!zoomSlider_) return;
        // The look speed through the scope shrinks with the field of view.
        const float fov = zoomSlider_->value();
        if (cam) cam->fieldOfView = fov;
        zoomedSensitivity = sensitivity * kZoomedSensitivityPerFov * fov;
    } else if (cam) {
        // Eases by frame, not by time: from 20 toward 60 the first step gives 24.
        cam->fieldOfView += (normalFov - cam->fieldOfView) / kFovEasing;
    }
}

void SniperRifle::runCycle() {
    switch (state) {
    case RifleState::Ready:
        cycleReady();
        break;
    case RifleState::Cooling:
        if (Time::time() >= lastShotTime + cooldown) state = RifleState::Ready;
        break;
    case RifleState::Bolting:
        cycleBolting();
        break;
    case RifleState::NeedReload:
        cycleNeedReload();
        break;
    case RifleState::Reloading:
        cycleReloading();
        break;
    }
}

void SniperRifle::cycleReady() {
    if (chambered > 0) return;
    if (magazine <= 0) {
        state = RifleState::NeedReload;
        return;
    }
    setTrigger("Bolt");
    state = RifleState::Bolting;
    kickView(20.0f, 0.2f);
    play(boltStartSound);
    // The round leaves the magazine as the bolt starts and counts as chambered only when
    // cycleBolting() finishes, so the two counts together are one short in between.
    --magazine;
}

void SniperRifle::cycleBolting() {
    const engine::AnimatorStateInfo info = animator->getCurrentAnimatorStateInfo(0);
    // The animator may take some frames to enter the bolt state after the trigger; until then its
    // time belongs to another animation.
    if (!info.isName(boltStateName)) return;
    if (info.normalizedTime > boltTime && !shellEjected) {
        ejectShell();
        shellEjected = true;
        kickView(-5.0f, 0.1f);
    }
    if (info.normalizedTime > kBoltDone) {
        state = RifleState::Ready;
        chambered = 1;
        play(boltEndSound);
    }
}

void SniperRifle::cycleNeedReload() {
    // Nothing can be loaded, so no reload animation starts.
    if (reserve <= 0 && !unlimitedReserve) {
        state = RifleState::Ready;
        return;
    }
    setTrigger("Reload");
    state = RifleState::Reloading;
    zoomed = false;
    play(reloadStartSound);
}

// The slider is pinned at its maximum for the whole reload, so the scope stays closed until the
// player moves it again afterwards.
void SniperRifle::cycleReloading() {
    setTrigger("Reload");
    if (SliderSettings* settings = sliderSettings_.get())
        settings->Reset();
    else if (engine::Slider* slider = zoomSlider_.get())
        slider->setValue(slider->maxValue());
    zoomed = false;
    if (!inAnimatorState(reloadStateName, kReloadDone)) return;
    state = RifleState::Ready;
    if (unlimitedReserve) {
        magazine = magazineSize;
    } else {
        // A short reserve gives a part-filled magazine: 3 rounds for a size of 5 load 3 and leave
        // 0.
        magazine = std::clamp(reserve, 0, std::max(0, magazineSize));
        reserve -= magazine;
    }
    if (magazine > 0) {
        // The trigger is set on every reloading frame, so one may still be pending and would start
        // the animation again.
        animator->resetTrigger("Reload");
        play(reloadEndSound);
    }
}

float SniperRifle::zoomLevelValue(int index) const {
    const engine::Slider* slider = zoomSlider_.get();
    if (!slider || zoomSteps.empty()) return 0.0f;
    // Magnifications under 1 count as 1. With a slider maximum of 60, a magnification of 4 gives
    // 15, or 20 if the slider's minimum is 20.
    const float magnification =
        std::max(zoomSteps[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(zoomSteps.size()) - 1))], 1.0f);
    return std::clamp(slider->maxValue() / magnification, slider->minValue(), slider->maxValue());
}

void SniperRifle::zoomStep(int step) {
    engine::Slider* slider = zoomSlider_.get();
    if (!slider || zoomSteps.empty() || !active) return RifleBase::zoomStep(step);
    // Where the slider stands, as the nearest level (by magnification, so in log space).
    const float now = slider->value();
    // Distance is judged by ratio: with levels at 60 and 30, a slider at 44 is nearest to 60 (1.36
    // times) rather than 30 (1.47 times), though 30 is closer by difference. Ties keep the earlier
    // level.
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(zoomSteps.size()); ++i)
        if (std::abs(std::log(zoomLevelValue(i) / now)) < std::abs(std::log(zoomLevelValue(nearest) / now))) nearest = i;
    zoomStepIndex = nearest;
    RifleBase::zoomStep(step);
    // Levels past the slider's strongest zoom all stand at its minimum: skip to a real change.
    while (zoomLevelValue(zoomStepIndex) == now && zoomStepIndex > 0 && zoomStepIndex < static_cast<int>(zoomSteps.size()) - 1)
        RifleBase::zoomStep(step);
    // Only the slider moves here; updateScope() turns its value into the field of view on the next
    // zoomed frame.
    slider->setValue(zoomLevelValue(zoomStepIndex));
}

void SniperRifle::shoot() {
    if (!active || Time::time() <= lastShotTime + fireInterval || state != RifleState::Ready) return;
    // Behind a result screen (a time-out leaves the world running) the rifle stays silent.
    if (GameStateManager::missionDecided()) return;
    // Ready with an empty chamber means the bolt has not been worked yet, so a press fires
    // nothing.
    if (chambered <= 0) {
        if (magazine <= 0) state = RifleState::NeedReload;
        return;
    }
    if (motor) motor->setRecoil(kickPower);
    play(shotSound);
    if (actionBullet)
        for (int i = 0; i < bulletsPerShot; ++i) fireBullet();
    // Lets the bolt stroke after this shot eject one shell; cycleBolting() raises the flag again.
    shellEjected = false;
    setTrigger("Shoot");
    lastShotTime = Time::time();
    // Raised while the chamber count still includes the round just fired.
    raiseShot();
    if (!semiAutomatic) {
        state = RifleState::Cooling;
        --chambered;
    } else {
        // There is no bolt stroke to wait for, so the shell leaves now and the next round moves
        // straight from magazine to chamber.
        ejectShell();
        if (magazine >= 1) {
            chambered = 1;
            --magazine;
        } else {
            state = RifleState::NeedReload;
        }
    }
    // Overrides Cooling: an empty magazine goes to the reload without waiting out the cooldown.
    if (magazine <= 0) state = RifleState::NeedReload;
}

// One bullet along the aim ray from the centre of the screen; the kill-shot rule decides whether
// it is the bullet that carries the bullet camera.
void SniperRifle::fireBullet() {
    const engine::Camera* cam = viewCamera.get();
    if (!cam) return;
    const engine::Vec3 centre(static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height() / 2),
                              0.0f);
    const engine::Vec3 origin = cam->screenToWorldPoint(centre);
    const engine::Vec3 direction = cam->transform().forward();
    const engine::Quat rotation = cam->transform().rotation();
    // Asked exactly once per bullet, because a true answer has already frozen the target.
    const bool killShot = KillShotRule::apply(engine::Ray{origin, direction});
    if (engine::GameObject* copy = kits::TemplateSpawner::spawn(killShot ? actionBullet : bullet, origin, rotation)) {
        if (auto* b = copy->getComponentInChildren<kits::Bullet>(true); b && motor) b->shooter = &motor->gameObject();
        engine::destroy(copy, bulletLifeTime);
    }
    engine::GameObject* muzzle = muzzlePoint.get();
    if (!muzzleEffect || !muzzle) return;
    engine::Transform& at = muzzle->transform();
    if (engine::GameObject* flash = kits::TemplateSpawner::spawn(muzzleEffect, at.position(), at.rotation(), &at)) {
        // Set after parenting, so the flash has unit scale relative to the muzzle it follows.
        flash->transform().setLocalScale(engine::Vec3(1.0f));
        engine::destroy(flash, kMuzzleLife);
    }
}

void SniperRifle::ejectShell() {
    engine::GameObject* spawnPoint = shellSpawnPoint.get();
    if (!shell || !spawnPoint) return;
    const engine::Transform& at = spawnPoint->transform();
    engine::GameObject* copy = kits::TemplateSpawner::spawn(shell, at.position(), at.rotation());
    if (!copy) return;
    // Thrown out to the side with a tumble; the spin, from angles in degrees, acts over one step.
    if (auto* body = copy->getComponent<engine::Rigidbody>()) {
        body->addForce(at.right() * 2.0f, engine::ForceMode::Impulse);
        body->addTorque(engine::toEuler(engine::Random::rotation()) * 10.0f);
    }
    engine::destroy(copy, kShellLife);
}

// Working the bolt through the scope shakes the view a little.
void SniperRifle::kickView(float roll, float recoil) {
    if (!zoomed || !motor) return;
    motor->setCameraRollOffset(roll);
    motor->setRecoil(recoil);
}

void SniperRifle::reload() {
    if (state != RifleState::Ready) return;
    // Discarded rounds are not returned to the reserve.
    chambered = 0;
    magazine = 0;
    state = RifleState::NeedReload;
}

void SniperRifle::play(const engine::AssetRef<engine::AudioClip>& clip) {
    if (engine::AudioSource* source = audioSource.get(); source && clip) source->playOneShot(clip);
}

void SniperRifle::setTrigger(const char* name) {
    if (engine::Animator* a = animator.get()) a->setTrigger(name);
}

bool SniperRifle::inAnimatorState(const std::string& name, float pastNormalizedTime) const {
    const engine::AnimatorStateInfo info = animator->getCurrentAnimatorStateInfo(0);
    return info.isName(name) && info.normalizedTime > pastNormalizedTime;
}

LONGSHOT_COMPONENT(SniperRifle) {
    type.base<kits::RifleBase>().field("displayName", &SniperRifle::displayName).field("reticle", &SniperRifle::reticle);
}

} // namespace game
