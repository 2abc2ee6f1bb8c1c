/*
 * Moves a first-person player and aims the view from input that setters store between frames.
 * Update eases boost, breath, recoil and roll first, then drifts the sway, turns, walks along the
 * new yaw, and writes the angles last, so the view shows this frame's values. Look and move input
 * is spent each frame, while the jump flag stays until it is changed.
 */
#include "kits/weapon/PlayerMotor.h"

#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace kits {

using engine::Vec2;
using engine::Vec3;

void PlayerMotor::Awake() {
    // A player placed tilted hands the tilt to the view: the level opens looking down (or up) at
    // what matters, and the body stands upright from the first frame.
    const Vec3 placed = transform().eulerAngles();
    yaw_ = placed.y;
    // An angle such as 350 becomes -10 before the clamp; unwrapped, it would be cut to 80 and a
    // slight look up would open looking down. The camera's own tilt is added because applyView
    // overwrites it.
    pitch_ = std::remainder(placed.x + (mainCamera ? mainCamera->transform().localEulerAngles().x : 0.0f), 360.0f);
    pitch_ = std::clamp(pitch_, -pitchLimit, pitchLimit);
    groundY_ = transform().position().y;
}

void PlayerMotor::Update() {
    const float dt = engine::Time::deltaTime();
    ease(dt);
    updateSway(dt);
    turn();
    walk(dt);
    applyView();
}

void PlayerMotor::ease(float dt) {
    boost_ = engine::moveTowards(boost_, 1.0f, dt);
    breathHold_ += (breathTarget_ - breathHold_) / 10.0f;
    recoil_ -= recoil_ / 20.0f;
    roll_ -= roll_ / 10.0f;
}

void PlayerMotor::setNoise(bool on) {
    noise_ = on;
    if (!on) sway_ = swayTarget_ = Vec2(0.0f);
}

void PlayerMotor::updateSway(float dt) {
    if (!noise_) return;
    // Drift toward a random point within the sway amounts; pick the next one on arrival.
    const float step = swaySpeed * dt;
    sway_.x = engine::moveTowards(sway_.x, swayTarget_.x, step);
    sway_.y = engine::moveTowards(sway_.y, swayTarget_.y, step);
    // Both axes must arrive before a new point is drawn, so the one that gets there first waits.
    if (sway_ == swayTarget_)
        swayTarget_ =
            Vec2(engine::Random::range(-swayAmount.x, swayAmount.x), engine::Random::range(-swayAmount.y, swayAmount.y));
}

void PlayerMotor::turn() {
    yaw_ = std::remainder(yaw_ + look_.x * sensitivityX, 360.0f);
    // Positive look input lowers the pitch, which looks up. The input isn't scaled by frame time,
    // so it counts as this frame's amount.
    pitch_ = std::clamp(pitch_ - look_.y * sensitivityY, -pitchLimit, pitchLimit);
    look_ = Vec2(0.0f);
}

void PlayerMotor::walk(float dt) {
    Vec3 pos = transform().position();
    if (moveSpeed > 0.0f) {
        const Vec3 local(move_.x, 0.0f, move_.z);
        const Vec3 world = engine::fromEuler(Vec3(0, yaw_, 0)) * local;
        const float len = glm::length(world);
        // Diagonal input (1, 0, 1) is 1.41 long and is cut to 1, so it is no faster than straight;
        // shorter input keeps its length, and zero is never divided by.
        if (len > 1.0f)
            pos += world / len * moveSpeed * boost_ * dt;
        else
            pos += world * moveSpeed * boost_ * dt;
    }
    move_ = Vec3(0.0f);
    if (grounded_ && jump_ && jumpSpeed > 0.0f) {
        verticalSpeed_ = jumpSpeed;
        grounded_ = false;
    }
    if (!grounded_) {
        // Speed changes before height: at 5 up, gravity 20 and a 0.1 second frame, speed falls to
        // 3 and the player rises 0.3.
        verticalSpeed_ -= gravity * dt;
        pos.y += verticalSpeed_ * dt;
        if (pos.y <= groundY_) {
            pos.y = groundY_;
            verticalSpeed_ = 0.0f;
            grounded_ = true;
        }
    }
    transform().setPosition(pos);
}

void PlayerMotor::applyView() {
    // Holding the breath calms the sway; recoil lifts the aim.
    const Vec2 sway = sway_ * breathHold_;
    const float viewPitch = pitch_ + sway.y - recoil_ * recoilAngle;
    if (engine::GameObject* cam = mainCamera.get()) {
        transform().setLocalEulerAngles(Vec3(0, yaw_, 0));
        cam->transform().setLocalEulerAngles(Vec3(viewPitch, sway.x, roll_));
    } else {
        transform().setLocalEulerAngles(Vec3(viewPitch, yaw_ + sway.x, roll_));
    }
}

void PlayerMotor::setSensitivity(float x, float y) {
    sensitivityX = x;
    sensitivityY = y;
}

void PlayerMotor::setGunVisible(bool visible) {
    if (engine::Camera* cam = gunCamera.get()) cam->setEnabled(visible);
}

bool PlayerMotor::gunVisible() const {
    const engine::Camera* cam = gunCamera.get();
    return cam && cam->enabled();
}

LONGSHOT_COMPONENT(PlayerMotor) {
    type.field("mainCamera", &PlayerMotor::mainCamera)
        .field("gunCamera", &PlayerMotor::gunCamera)
        .field("sensitivityX", &PlayerMotor::sensitivityX)
        .field("sensitivityY", &PlayerMotor::sensitivityY)
        .field("pitchLimit", &PlayerMotor::pitchLimit)
        .field("swayAmount", &PlayerMotor::swayAmount)
        .field("swaySpeed", &PlayerMotor::swaySpeed)
        .field("recoilAngle", &PlayerMotor::recoilAngle)
        .field("moveSpeed", &PlayerMotor::moveSpeed)
        .field("jumpSpeed", &PlayerMotor::jumpSpeed)
        .field("gravity", &PlayerMotor::gravity)
        .op("setNoise", &PlayerMotor::setNoise)
        .op("setBreathHoldTarget", &PlayerMotor::setBreathHoldTarget)
        .op("setGunVisible", &PlayerMotor::setGunVisible);
}

} // namespace kits
