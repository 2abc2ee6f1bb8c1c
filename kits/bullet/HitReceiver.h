#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

namespace kits {

class Bullet;

// Something bullets can strike: the kit's bullets call OnHit on every receiver of the collider's
// object. The base spawns the hit particle; the game's hit zones add damage and then call it.
class HitReceiver : public engine::Component {
public:
    bool action = true;                         // the bullet camera may engage on this receiver
    engine::Ref<engine::GameObject> rootObject; // the character this receiver belongs to
    engine::TemplateRef hitParticle;            // copied at the hit point, facing out of the surface
    bool sticky = false;                        // the particle stays on this object, named "FX"
    float particleLifeTime = 5.0f;              // seconds; 0 keeps it

    // Fills rootObject when it is not set.
    void Awake() override;
    virtual void OnHit(const engine::RaycastHit& hit, Bullet& bullet);

    // The particle copy of the last hit, if any.
    engine::GameObject* lastParticle() const { return lastParticle_.get(); }

protected:
    // The object of the nearest HitRoot component on this object or above, else the top of the
    // hierarchy.
    virtual engine::GameObject* findRootObject();
    engine::GameObject* spawnHitParticle(const engine::RaycastHit& hit);

private:
    engine::Ref<engine::GameObject> lastParticle_;
};

} // namespace kits
