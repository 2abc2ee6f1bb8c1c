#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

// The slow-motion presentation that comes with the final camera: the time scale climbs from a
// near stop toward half speed, the held sniper's rifle model is shown in the shot, and the
// player's view and the gameplay display step aside.
class LastBulletEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> guns;          // one rifle model per sniper
    std::vector<engine::Ref<engine::GameObject>> actionPresets; // one is chosen at creation
    float startTimeValue = 0.005f;                              // time scale on activation, then the running value of the ramp
    float endTimeValue = 0.5f;
    float timeLerpSpeed = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> currentGun;
};

} // namespace game
