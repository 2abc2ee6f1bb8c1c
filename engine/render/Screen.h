#pragma once

namespace engine {

// Size of the drawing surface in pixels. The desktop front end keeps it current; headless runs
// use the 16:9 reference size.
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);
};

} // namespace engine
