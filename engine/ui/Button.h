#pragma once

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button. The front end calls click() when the player taps it.
class Button : public Selectable {
public:
    EventList onClick;

    // Runs onClick, unless the button is not interactable or its object is inactive.
    void click();
};

} // namespace engine
