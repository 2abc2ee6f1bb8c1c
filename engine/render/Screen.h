#pragma once

namespace engine {

// Size of the drawing surface in pixels, held by the running engine. The desktop front end keeps
// it current; headless runs use 1280x720.
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);
};

} // namespace engine
