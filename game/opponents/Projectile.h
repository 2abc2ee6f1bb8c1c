#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// The visible bullet of an enemy shot: flies from where it is placed toward `target` at `speed`,
// and on touching an object tagged "Player" hands `damage` to that player's health. It switches
// itself off when it strikes something, reaches the point or outlives `maxLifeTime`, which gives
// it back to its pool.
class Projectile : public engine::Component {
public:
    float speed = 150.0f; // units per second
    float maxLifeTime = 2.0f;
    unsigned hitMask = 0; // layers it can strike; set in Awake when left empty
    engine::Vec3 target{0.0f};
    float damage = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void strike(engine::GameObject& struck);
    void finish();

    float age_ = 0.0f;
};

} // namespace game
