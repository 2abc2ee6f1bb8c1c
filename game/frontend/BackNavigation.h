#pragma once

#include "engine/core/Event.h"
#include "engine/runtime/Engine.h"

namespace game {

// Routes the back key and focus loss to the top-most open screen's BackTarget, before any
// controller's Update sees the key: Escape closes the open dialog or screen, or pauses play;
// losing focus in play pauses it. A back key that no target takes reaches the controllers as
// before (the main menu quits on it). One per engine: install() is called once a run.
class BackNavigation : public engine::EngineService {
public:
    // The listeners belong to this engine's hooks and run events, and go with them.
    explicit BackNavigation(engine::Engine& engine);

    static void install(engine::Engine& engine) { engine.service<BackNavigation>(); }

    // The back key went down this frame: the top-most target takes it.
    static void routeBackKey();
    // The application paused: a target that pauses on focus loss does.
    static void routeFocusLoss(bool paused);
};

} // namespace game
