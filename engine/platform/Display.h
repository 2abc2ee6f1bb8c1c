#pragma once

namespace engine {

// How the player wants the window shown, held by the running engine; the desktop front end applies
// it whenever it changes (a front end without a window ignores it).
struct DisplayPreferences {
    bool fullscreen = false;
    bool vsync = true;
    int frameRateCap = 0; // frames a second at most; 0 follows the display

    bool operator==(const DisplayPreferences&) const = default;
};

class Display {
public:
    static DisplayPreferences preferences();
    static void setPreferences(const DisplayPreferences& preferences);
};

} // namespace engine
