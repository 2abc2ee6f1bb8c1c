#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Animation;
class CharacterController;
} // namespace engine

namespace game {

// An enemy that wanders on its own: now and then it picks a random spot on the ground plane and
// either runs toward it or stands idle until the next decision, moved by its character
// controller and animated by the legacy clip player.
class Enemy : public engine::Component {
public:
    float GravityMult = 1.0f;
    float Slip = 10.0f; // how fast the movement direction turns toward the destination
    float fallvelocity = 0.0f;
    engine::Vec3 moveDirection{0.0f};
    engine::Ref<engine::Animation> AnimationObject;
    float Speed = 3.0f;
    float PatolDistance = 200.0f; // half-size of the square, around the world origin, destinations come from
    float AiDelayMax = 10.0f;
    float AiDelayMin = 1.0f;
    engine::Vec3 targetPosition{0.0f};
    std::string RunPose = "Run";
    std::string IdlePose = "Idle";
    int state = 0; // 0 runs toward the destination, 1 stands idle
    float timethink = 0.0f;
    engine::Ref<engine::CharacterController> characterController;
    float DistanceToGround = 0.1f;
    bool isGrounded = false;

    void Start() override;
    void Update() override;

    bool GroundChecking();

private:
    void decide(float dt);
    void turnTowardTarget(float dt);
    void steer(float dt);
    bool groundBelow(engine::Vec3 from, float length) const;
};

} // namespace game
