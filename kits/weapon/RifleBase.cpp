#include "kits/weapon/RifleBase.h"

#include "engine/reflect/Registry.h"
#include "kits/weapon/WeaponHolder.h"

#include <algorithm>

namespace kits {

void RifleBase::Awake() {
    if (!animator) animator = gameObject().getComponent<engine::Animator>();
    if (!audioSource) audioSource = gameObject().getComponent<engine::AudioSource>();
}

void RifleBase::zoomStep(int step) {
    if (zoomSteps.empty()) {
        zoomStepIndex = 0;
        return;
    }
    zoomStepIndex = std::clamp(zoomStepIndex + step, 0, static_cast<int>(zoomSteps.size()) - 1);
}

void RifleBase::setRifleActive(bool on) {
    if (!restKnown_) {
        restPosition_ = transform().localPosition();
        restKnown_ = true;
    }
    active = on;
    gameObject().setActive(on);
    zoomed = false;
    zoomStepIndex = 0;
    transform().setLocalPosition(restPosition_ - engine::Vec3(0, 1, 0));
    if (engine::Camera* cam = viewCamera.get()) cam->fieldOfView = normalFov;
}

void RifleBase::LateUpdate() {
    if (!active || !restKnown_) return;
    const engine::Vec3 p = transform().localPosition();
    if (glm::length(p - restPosition_) > 1e-4f) transform().setLocalPosition(p + (restPosition_ - p) * 0.1f);
}

void RifleBase::attach(WeaponHolder& holder, engine::Camera* camera) {
    viewCamera = camera;
    if (camera) normalFov = camera->fieldOfView;
    motor = holder.gameObject().getComponentInParent<PlayerMotor>(true);
    if (!restKnown_) {
        restPosition_ = transform().localPosition();
        restKnown_ = true;
    }
}

namespace {
const bool kRifleStateRegistered = engine::registerEnum<RifleState>(
    "RifleState", {{"Ready", 0}, {"Cooling", 1}, {"Bolting", 2}, {"NeedReload", 3}, {"Reloading", 4}});
} // namespace

LONGSHOT_COMPONENT(RifleBase) {
    (void)kRifleStateRegistered;
    type.field("active", &RifleBase::active)
        .field("fireInterval", &RifleBase::fireInterval)
        .field("kickPower", &RifleBase::kickPower)
        .field("bulletsPerShot", &RifleBase::bulletsPerShot)
        .range(0, 64)
        .field("bulletLifeTime", &RifleBase::bulletLifeTime)
        .field("actionBullet", &RifleBase::actionBullet)
        .field("bullet", &RifleBase::bullet)
        .field("muzzleEffect", &RifleBase::muzzleEffect)
        .field("muzzlePoint", &RifleBase::muzzlePoint)
        .field("shell", &RifleBase::shell)
        .field("shellSpawnPoint", &RifleBase::shellSpawnPoint)
        .field("viewCamera", &RifleBase::viewCamera)
        .field("chambered", &RifleBase::chambered)
        .field("magazine", &RifleBase::magazine)
        .field("magazineSize", &RifleBase::magazineSize)
        .field("reserve", &RifleBase::reserve)
        .field("unlimitedReserve", &RifleBase::unlimitedReserve)
        .field("semiAutomatic", &RifleBase::semiAutomatic)
        .field("cooldown", &RifleBase::cooldown)
        .field("boltTime", &RifleBase::boltTime)
        .field("boltStateName", &RifleBase::boltStateName)
        .field("reloadStateName", &RifleBase::reloadStateName)
        .field("sensitivity", &RifleBase::sensitivity)
        .field("hideGunWhileZoomed", &RifleBase::hideGunWhileZoomed)
        .field("zoomSteps", &RifleBase::zoomSteps)
        .field("aimOffset", &RifleBase::aimOffset)
        .field("animator", &RifleBase::animator)
        .field("audioSource", &RifleBase::audioSource)
        .field("shotSound", &RifleBase::shotSound)
        .field("boltStartSound", &RifleBase::boltStartSound)
        .field("boltEndSound", &RifleBase::boltEndSound)
        .field("reloadStartSound", &RifleBase::reloadStartSound)
        .field("reloadEndSound", &RifleBase::reloadEndSound)
        .op("shoot", &RifleBase::shoot)
        .op("setZoom", &RifleBase::setZoom)
        .op("zoomStep", &RifleBase::zoomStep)
        .op("reload", &RifleBase::reload);
}

} // namespace kits
