#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/runtime/RunStatics.h"
#include "kits/weapon/PlayerMotor.h"

#include <string>
#include <vector>

namespace kits {

class WeaponHolder;

enum class RifleState { Ready = 0, Cooling = 1, Bolting = 2, NeedReload = 3, Reloading = 4 };

// A rifle held by a WeaponHolder: the data every sniper rifle carries and the operations the
// holder forwards. The firing cycle itself belongs to the game's rifle, which overrides the
// operations; the base keeps what any rifle does the same way (zoom steps, aim offset, being
// raised and lowered).
class RifleBase : public engine::Component {
public:
    // Content beyond these is clamped with a log line (and refused by `longshot validate`).
    static constexpr int kMaxBulletsPerShot = 64;
    static constexpr int kMaxRounds = 10000;
    static constexpr float kMaxSeconds = 3600.0f;

    // Firing
    bool active = false;
    float fireInterval = 0.2f; // seconds between shots at the least
    float kickPower = 1.0f;    // recoil given to the player motor per shot
    int bulletsPerShot = 1;
    float bulletLifeTime = 3.0f;      // seconds before a fired bullet is removed
    engine::TemplateRef actionBullet; // the bullet that carries the bullet camera
    engine::TemplateRef bullet;       // the plain bullet
    engine::TemplateRef muzzleEffect;
    engine::Ref<engine::GameObject> muzzlePoint;
    engine::TemplateRef shell;
    engine::Ref<engine::GameObject> shellSpawnPoint;
    engine::Ref<engine::Camera> viewCamera; // given by the holder
    float normalFov = 60.0f;                // the view camera's field of view when not zoomed

    // Ammunition
    int chambered = 1; // 0 or 1
    int magazine = 5;
    int magazineSize = 5;
    int reserve = 20;
    bool unlimitedReserve = false;
    bool semiAutomatic = false; // false: bolt action
    // Rounds ready to fire: chamber and magazine, counting the one the bolt is moving across.
    int loadedRounds() const { return chambered + magazine + (state == RifleState::Bolting ? 1 : 0); }

    // Cycle
    RifleState state = RifleState::Ready;
    double lastShotTime = -1e9; // also the start of the cooldown
    float cooldown = 1.0f;
    float boltTime = 0.5f; // fraction of the bolt animation at which the shell flies
    bool shellEjected = false;
    std::string boltStateName = "Bolt";
    std::string reloadStateName = "Reload";

    // Zoom and aim
    bool zoomed = false;
    float sensitivity = 1.0f;       // look sensitivity when not zoomed
    float zoomedSensitivity = 1.0f; // computed by the rifle while zoomed
    bool hideGunWhileZoomed = false;
    int zoomStepIndex = 0;
    std::vector<float> zoomSteps;
    engine::Vec2 aimOffset{0.0f};

    // Animation and sound; the animator and the source default to the rifle's own.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AssetRef<engine::AudioClip> shotSound;
    engine::AssetRef<engine::AudioClip> boltStartSound;
    engine::AssetRef<engine::AudioClip> boltEndSound;
    engine::AssetRef<engine::AudioClip> reloadStartSound;
    engine::AssetRef<engine::AudioClip> reloadEndSound;

    engine::Ref<PlayerMotor> motor; // the holder's player motor, when it has one

    // Raised after every shot of any rifle.
    static inline engine::RunEvent<> onShot;

    void Awake() override;

    virtual void shoot() {}
    virtual void setZoom(bool on) { zoomed = on; }
    // Moves the zoom-step index by `step`, kept within the list of zoom steps.
    virtual void zoomStep(int step);
    virtual void offsetAdjust(engine::Vec2 step) { aimOffset += step; }
    virtual void reload() {}
    // Raised or lowered by the holder: sets the active flag and the object's activity, leaves
    // the scope, and starts one unit below the rest position (the raise animation lifts it).
    virtual void setRifleActive(bool on);
    // Called once by the holder when it collects its rifles.
    virtual void attach(WeaponHolder& holder, engine::Camera* camera);

    engine::Vec3 restPosition() const { return restPosition_; }

    // A rifle put away drops a unit below its rest position; once active it is raised back a
    // tenth of the remaining way each frame.
    void LateUpdate() override;

protected:
    void raiseShot() { onShot.invoke(); }

private:
    void sanitize();

    engine::Vec3 restPosition_{0.0f};
    bool restKnown_ = false;
};

} // namespace kits
