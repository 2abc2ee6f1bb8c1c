/*
 * Keeps what rifles share around the firing cycle: bounded numbers, zoom steps, and the motion of
 * being raised. Awake fills in missing references and bounds the content; attach takes the camera
 * and motor from the holder; setRifleActive drops the rifle below its rest position, and
 * LateUpdate lifts it while active. The rest position is recorded once, by whichever of attach and
 * setRifleActive runs first.
 */
#include "kits/weapon/RifleBase.h"

#include "engine/reflect/Registry.h"
#include "kits/core/ContentNumbers.h"
#include "kits/weapon/WeaponHolder.h"

#include <algorithm>

namespace kits {

void RifleBase::Awake() {
    if (!animator) animator = gameObject().getComponent<engine::Animator>();
    if (!audioSource) audioSource = gameObject().getComponent<engine::AudioSource>();
    sanitize();
}

// A negative magazine would make the reload's clamp undefined, a huge bullet count a shot that
// never ends, a NaN interval a rifle that never fires again.
void RifleBase::sanitize() {
    const std::string& who = gameObject().name();
    bulletsPerShot = keepInt(who, "bulletsPerShot", bulletsPerShot, 0, kMaxBulletsPerShot);
    magazineSize = keepInt(who, "magazineSize", magazineSize, 0, kMaxRounds);
    magazine = keepInt(who, "magazine", magazine, 0, kMaxRounds);
    reserve = keepInt(who, "reserve", reserve, 0, kMaxRounds);
    fireInterval = keepSeconds(who, "fireInterval", fireInterval, 0.2f, kMaxSeconds);
    cooldown = keepSeconds(who, "cooldown", cooldown, 1.0f, kMaxSeconds);
    bulletLifeTime = keepSeconds(who, "bulletLifeTime", bulletLifeTime, 3.0f, kMaxSeconds);
}

void RifleBase::zoomStep(int step) {
    // With no steps the upper bound would be -1, below the lower bound 0, which std::clamp doesn't
    // allow. With three steps, index 2 and a step of 1 give 3, cut back to 2.
    if (zoomSteps.empty()) {
        zoomStepIndex = 0;
        return;
    }
    zoomStepIndex = std::clamp(zoomStepIndex + step, 0, static_cast<int>(zoomSteps.size()) - 1);
}

void RifleBase::setRifleActive(bool on) {
    // Must come before the rifle is moved below, or the lowered place would be taken as rest.
    if (!restKnown_) {
        restPosition_ = transform().localPosition();
        restKnown_ = true;
    }
    active = on;
    gameObject().setActive(on);
    zoomed = false;
    zoomStepIndex = 0;
    // Measured from rest, not from the current place: the holder lowers every rifle and then
    // raises one, so that rifle comes here twice and must still end one unit down, not two.
    transform().setLocalPosition(restPosition_ - engine::Vec3(0, 1, 0));
    if (engine::Camera* cam = viewCamera.get()) cam->fieldOfView = normalFov;
}

void RifleBase::LateUpdate() {
    if (!active || !restKnown_) return;
    const engine::Vec3 p = transform().localPosition();
    // From one unit down, 0.9 is left after one frame and 0.81 after two; after about 88 frames
    // the gap is under the threshold and the writes stop. The pace follows frames, not time.
    if (glm::length(p - restPosition_) > 1e-4f) transform().setLocalPosition(p + (restPosition_ - p) * 0.1f);
}

void RifleBase::attach(WeaponHolder& holder, engine::Camera* camera) {
    viewCamera = camera;
    // Read while the camera still has its plain view, since setRifleActive later restores this
    // value; without a camera the old value stays.
    if (camera) normalFov = camera->fieldOfView;
    motor = holder.gameObject().getComponentInParent<PlayerMotor>(true);
    if (!restKnown_) {
        restPosition_ = transform().localPosition();
        restKnown_ = true;
    }
}

namespace {
// The numbers repeat the enumerators of RifleState by hand, so a change to the enum must be made
// here too. The constant exists for the registration its initializer performs.
const bool kRifleStateRegistered = engine::registerEnum<RifleState>(
    "RifleState", {{"Ready", 0}, {"Cooling", 1}, {"Bolting", 2}, {"NeedReload", 3}, {"Reloading", 4}});
} // namespace

LONGSHOT_COMPONENT(RifleBase) {
    (void)kRifleStateRegistered;
    // The ranges use the same constants as sanitize, so changing a limit moves both.
    type.field("active", &RifleBase::active)
        .field("fireInterval", &RifleBase::fireInterval)
        .range(0, RifleBase::kMaxSeconds)
        .field("kickPower", &RifleBase::kickPower)
        .field("bulletsPerShot", &RifleBase::bulletsPerShot)
        .range(0, RifleBase::kMaxBulletsPerShot)
        .field("bulletLifeTime", &RifleBase::bulletLifeTime)
        .range(0, RifleBase::kMaxSeconds)
        .field("actionBullet", &RifleBase::actionBullet)
        .field("bullet", &RifleBase::bullet)
        .field("muzzleEffect", &RifleBase::muzzleEffect)
        .field("muzzlePoint", &RifleBase::muzzlePoint)
        .field("shell", &RifleBase::shell)
        .field("shellSpawnPoint", &RifleBase::shellSpawnPoint)
        .field("viewCamera", &RifleBase::viewCamera)
        .field("chambered", &RifleBase::chambered)
        .field("magazine", &RifleBase::magazine)
        .range(0, RifleBase::kMaxRounds)
        .field("magazineSize", &RifleBase::magazineSize)
        .range(0, RifleBase::kMaxRounds)
        .field("reserve", &RifleBase::reserve)
        .range(0, RifleBase::kMaxRounds)
        .field("unlimitedReserve", &RifleBase::unlimitedReserve)
        .field("semiAutomatic", &RifleBase::semiAutomatic)
        .field("cooldown", &RifleBase::cooldown)
        .range(0, RifleBase::kMaxSeconds)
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
