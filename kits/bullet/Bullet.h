#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/RunStatics.h"

namespace kits {

class HitReceiver;

// A fired bullet. Every frame it flies from where it was to where its speed (and drop) take it in
// game time, and casts a ray along that step, so nothing it passes is missed however fast it goes
// or however slowly the world turns. At the first collider in its way it stops, calls every
// HitReceiver on that collider's object and removes itself.
class Bullet : public engine::Component {
public:
    // The most damage a bullet may carry (times a hit zone's multiplier it must still fit an int).
    static constexpr int kMaxDamage = 100000;

    float speed = 300.0f; // units per second
    float drop = 0.0f;    // share of the world's gravity it falls by; 0 flies straight
    int damage = 10;
    int hitForce = 10;                                         // impulse given along the flight direction
    float lifeTime = 5.0f;                                     // seconds of game time before it removes itself; 0 never
    bool activateFinalCamera = false;                          // hand the first struck receiver to the final camera (once)
    unsigned hitMask = engine::Physics::kDefaultRaycastLayers; // layers it can strike
    // Set when it is launched: where it was fired from and which way it flies.
    engine::Vec3 shotOrigin{0.0f};
    engine::Vec3 forward{0.0f, 0.0f, 1.0f};

    // Who fired it (the player's bullets carry the player object); null when unknown.
    engine::Ref<engine::GameObject> shooter;

    // Raised when it strikes something, with the receiver struck (null for plain geometry).
    engine::Event<const engine::RaycastHit&, HitReceiver*> struck;
    // Raised for every bullet that strikes something, after its receivers took the hit: the
    // player's hit marker and miss puff listen.
    static inline engine::RunEvent<const engine::RaycastHit&, HitReceiver*, const Bullet&> anyStruck;

    // Launches from its own pose unless launched already.
    void Start() override;
    void Update() override;

    void launch(engine::Vec3 origin, engine::Vec3 direction);
    bool launched() const { return launched_; }
    bool hasHit() const { return hit_; }
    engine::Vec3 velocity() const { return velocity_; }

private:
    void fly(float dt);
    void strike(const engine::RaycastHit& hit);

    engine::Vec3 velocity_{0.0f};
    bool launched_ = false;
    bool hit_ = false;
};

} // namespace kits
