#pragma once

#include "engine/core/Component.h"

namespace engine {

// A control the player can operate (button, toggle, slider, input). Player input reaches a
// control only while it is interactable and its object active; code may still set its state.
class Selectable : public Component {
public:
    bool interactable = true;

    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
};

} // namespace engine
