/*
 * Stores the new state before invoking listeners, so isPaused() agrees inside them.
 */
#include "engine/platform/Application.h"

namespace engine {

void Application::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    onPause.invoke(paused);
}

} // namespace engine
