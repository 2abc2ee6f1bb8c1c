#pragma once

#include "engine/core/Component.h"

namespace kits {

// The player's health. Enemy weapons lower it directly or by sending the message "TakeDamage"
// with one number; the game's health adds hit feedback and the end of the mission.
class PlayerHealthBase : public engine::Component {
public:
    float health = 100.0f;
    float maxHealth = 100.0f;

    // Full health before the first frame.
    void Start() override { health = maxHealth; }

    virtual void takeDamage(float amount) { health -= amount; }
    virtual void addHealth(float amount) { health += amount; }
    bool alive() const { return health > 0.0f; }
};

} // namespace kits
