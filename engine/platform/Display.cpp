/*
 * Holds the display preferences, correcting a copy before storing it.
 */
#include "engine/platform/Display.h"

#include "engine/runtime/RunStatics.h"

#include <algorithm>

namespace engine {

namespace {
RunStatic<DisplayPreferences> current;
} // namespace

DisplayPreferences Display::preferences() { return current; }

void Display::setPreferences(const DisplayPreferences& preferences) {
    DisplayPreferences p = preferences;
    // A cap of -5 becomes 0, and 5000 becomes 1000.
    p.frameRateCap = std::clamp(p.frameRateCap, 0, 1000);
    current = p;
}

} // namespace engine
