#pragma once

#include "engine/runtime/RunStatics.h"

namespace engine {

// The application as the device sees it. The front end reports when the game goes to the
// background or loses focus, and when it comes back; listeners (the advertising controller's
// app-open advertisement) run on the main thread. The state is the running engine's.
class Application {
public:
    // Raised with true when the application is paused, false when it resumes.
    static inline RunEvent<bool> onPause;

    static bool isPaused() { return paused_; }
    // Raises onPause when the state changes; repeated reports of the same state are dropped.
    static void setPaused(bool paused);

private:
    static inline RunStatic<bool> paused_{false};
};

} // namespace engine
