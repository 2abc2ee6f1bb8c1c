#pragma once

namespace game {

// What the settings screen needs of the player's input controller: it receives the saved aiming
// sensitivity whenever it changes. The input controller (a component) implements it, and the
// settings find it in the scene with engine::findObjectOfType<SensitivityReceiver>().
class SensitivityReceiver {
public:
    virtual ~SensitivityReceiver() = default;
    virtual void SetSensitivity(float value) = 0;
};

} // namespace game
