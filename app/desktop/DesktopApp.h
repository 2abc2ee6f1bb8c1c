#pragma once

#include "app/CommandLine.h"

#include <functional>

namespace engine {
class Engine;
}

namespace app {

// Plays the game in a window: SDL2 window and input, OpenGL drawing, SDL audio. `prepare` may
// adjust the engine before the first scene loads (development scenes replace the build list).
// Returns the process exit code.
int runDesktop(const Options& options, const std::function<void(engine::Engine&)>& prepare = {});

// Whether the window system answers (a display variable can outlive its display).
bool windowSystemAvailable();

} // namespace app
