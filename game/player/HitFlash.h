#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace game {

// The hit flash (the mission's damage effect): an edge tint that flares when a hit lands and fades
// while the hit's protection goes on, so the view (through the scope too) stays readable and a
// faded flash costs no drawing. Only the alpha is its own; the colour is the palette's.
class HitFlash : public engine::Component {
public:
    engine::Ref<engine::Graphic> graphic; // the object's own first graphic when unset
    float peak = 0.75f;                   // alpha the moment the hit lands
    float hold = 0.0f;                    // share of the peak left once it has faded
    float fadeSeconds = 0.8f;             // game seconds from the peak to the hold

    void OnEnable() override;
    void LateUpdate() override;

    // The alpha `seconds` after the hit.
    float alphaAt(double seconds) const;

private:
    double shownAt_ = 0.0;
};

} // namespace game
