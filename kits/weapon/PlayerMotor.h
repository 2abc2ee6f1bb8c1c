#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace kits {

// The first-person player: turns with look input, walks and jumps, sways the aim, kicks on
// recoil, and shows or hides the gun. Its object carries the yaw; `mainCamera`, the view, the
// pitch with sway, recoil and roll on top. Input is given every frame by a controller.
//
// The easings run once per frame, as the rifle's kick and the breath control expect: the breath
// value closes a tenth of its gap each frame, recoil loses a twentieth and the camera roll a
// tenth; the boost returns toward 1 by the frame time.
class PlayerMotor : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainCamera; // the player's view object
    engine::Ref<engine::Camera> gunCamera;      // draws the gun model
    float sensitivityX = 1.0f;
    float sensitivityY = 1.0f;
    float pitchLimit = 80.0f;            // degrees up or down
    engine::Vec2 swayAmount{1.5f, 1.0f}; // degrees of aim sway, horizontal and vertical
    float swaySpeed = 0.8f;              // degrees per second the sway drifts
    float recoilAngle = 4.0f;            // degrees of kick per unit of recoil
    float moveSpeed = 0.0f;              // units per second; the sniper stands still by default
    float jumpSpeed = 0.0f;              // take-off speed; 0 never leaves the ground
    float gravity = 20.0f;

    void Awake() override;
    void Update() override;

    void setLook(engine::Vec2 direction) { look_ = direction; }
    engine::Vec2 lookInput() const { return look_; }
    void move(engine::Vec3 direction) { move_ = direction; }
    void setJump(bool jump) { jump_ = jump; }
    void setBoost(float multiplier) { boost_ = multiplier; }
    // 1 breathing, 0 holding the breath.
    void setBreathHoldTarget(float target) { breathTarget_ = target; }
    void setNoise(bool on);
    void setRecoil(float vertical) { recoil_ = vertical; }
    void setCameraRollOffset(float degrees) { roll_ = degrees; }
    void setSensitivity(float x, float y);
    void setGunVisible(bool visible);

    float boost() const { return boost_; }
    float breathHold() const { return breathHold_; }
    float breathHoldTarget() const { return breathTarget_; }
    bool noise() const { return noise_; }
    float recoil() const { return recoil_; }
    float cameraRollOffset() const { return roll_; }
    engine::Vec2 swayOffset() const { return sway_; }
    bool gunVisible() const;
    bool jump() const { return jump_; }
    bool grounded() const { return grounded_; }
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

private:
    void ease(float dt);
    void updateSway(float dt);
    void turn();
    void walk(float dt);
    void applyView();

    engine::Vec2 look_{0.0f};
    engine::Vec3 move_{0.0f};
    bool jump_ = false;
    float boost_ = 1.0f;
    float breathTarget_ = 1.0f;
    float breathHold_ = 1.0f;
    bool noise_ = true;
    engine::Vec2 sway_{0.0f};
    engine::Vec2 swayTarget_{0.0f};
    float recoil_ = 0.0f;
    float roll_ = 0.0f;
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    float groundY_ = 0.0f;
    float verticalSpeed_ = 0.0f;
    bool grounded_ = true;
};

} // namespace kits
