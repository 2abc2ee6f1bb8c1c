#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// The harm of an explosion, dealt once when it comes into the world: every shootable thing whose
// nearest hit zone lies within `killRadius` loses all its health; out to `hurtRadius` it takes
// `hurtDamage`, falling to nothing at the edge. The push goes to the nearest zone, outward, so a
// ragdoll is thrown away from the blast. Props that blow up catch from it too.
class Blast : public engine::Component {
public:
    float killRadius = 3.0f;
    float hurtRadius = 6.0f;
    int hurtDamage = 60; // at killRadius
    float force = 80.0f; // impulse at the centre, falling off to nothing at the edge

    void Start() override;

    // What the blast takes from `dm` standing `distance` away (0: out of reach).
    int damageAt(const DamageManager& dm, float distance) const;
};

} // namespace game
