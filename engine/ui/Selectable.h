#pragma once

#include "engine/core/Component.h"

namespace engine {

// A control the player can operate (button, toggle, slider, input). Player input reaches a
// control only while it is interactable and its object active; code may still set its state.
class Selectable : public Component {
public:
    bool interactable = true;
    // The screen's main control (Play, Resume, OK): the keys start here rather than top left.
    bool primary = false;

    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
};

} // namespace engine
