#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/ui/Button.h"

namespace game {

// What the back key (Escape) does while this screen or dialog is the top-most one open: press
// `button` (the screen's own close, back or pause control) and run `onBack`. With `onFocusLoss`
// the same happens when the game loses focus: the play screen pauses that way.
class BackTarget : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::EventList onBack;
    bool onFocusLoss = false;

    void Back();

    // The active target drawn on top of every other (canvas order, then hierarchy order), or null.
    static BackTarget* top();
};

} // namespace game
