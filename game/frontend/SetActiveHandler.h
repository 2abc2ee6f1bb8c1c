#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

// Activates and deactivates lists of objects a set time after its own object appears or goes.
// The calls after it goes still run, although its object is inactive by then.
class SetActiveHandler : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    float enableOnEnableTime = 0;
    Objects enableOnEnable;
    float disableOnEnableTime = 0;
    Objects disableOnEnable;
    float enableOnDisableTime = 0;
    Objects enableOnDisable;
    float disableOnDisableTime = 0;
    Objects disableOnDisable;

    void OnEnable() override;
    void OnDisable() override;

    void EnableOnEnable();
    void DisableOnEnable();
    void EnableOnDisable();
    void DisableOnDisable();
};

} // namespace game
