#pragma once

#include "engine/core/Component.h"

namespace game {

// The blood overlay and the fail timer of levels in which the enemies fight the player: the
// overlay starts once play has begun, and the mission fails when its outcome is still open
// after `failedTime` seconds.
class GetHit : public engine::Component {
public:
    bool isBloodEffect = true;
    float delayTime = 0.0f;   // seconds from activation to showing the overlay's image
    float failedTime = 60.0f; // seconds until the fail check; also the drain's health budget

    void OnEnable() override;

    void disableBlood();

private:
    void BloodEffect();
    void doLevelFailed();

    bool findGetHit = true; // the overlay has not been started yet
};

} // namespace game
