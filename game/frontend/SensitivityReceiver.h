#pragma once

#include "engine/runtime/Providers.h"

namespace game {

// What the settings screen needs of the player's input controller: it receives the saved aiming
// sensitivity whenever it changes. The input controller (a component) implements it and is the
// instance while it is active; the menus have none.
class SensitivityReceiver {
public:
    virtual ~SensitivityReceiver() = default;
    virtual void SetSensitivity(float value) = 0;

    static inline engine::Instance<SensitivityReceiver> instance;
};

} // namespace game
