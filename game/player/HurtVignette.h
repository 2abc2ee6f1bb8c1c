#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace game {

// The blood overlay of levels where the enemies shoot back, as strong as the danger: faint while
// the player's health and the fight's health budget (the draining slider) are whole, the full
// tint as either runs out, with a pulse at each drain step or hit. At the start of such a level
// it is a warning at the edges, not a wound. Only the alpha is its own.
class HurtVignette : public engine::Component {
public:
    engine::Ref<engine::Graphic> graphic; // the object's own first graphic when unset
    float faint = 0.12f;                  // alpha with nothing lost
    float full = 0.55f;                   // alpha with the health or the budget gone
    float pulse = 0.2f;                   // added at a drain step or a hit, fading out
    float pulseSeconds = 0.5f;

    void OnEnable() override;
    void LateUpdate() override;

    // The alpha for the share lost (0..1) `sincePulse` game seconds after the last loss.
    float alphaFor(float lost, double sincePulse) const;

private:
    float lost() const;

    float lastLost_ = 0.0f;
    double pulsedAt_ = -1e9;
};

} // namespace game
