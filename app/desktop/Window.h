#pragma once

#include <SDL.h>
#include <string>

namespace app {

struct WindowConfig {
    std::string title = "Longshot";
    int width = 1280; // 16:9 landscape
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

// The game window with its OpenGL context: 3.3 core where the driver has it, else OpenGL ES 3.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (with the reason logged) when no window or context can be had.
    bool open(const WindowConfig& config);
    void swap() { SDL_GL_SwapWindow(window_); }
    // Size of the drawable surface in pixels (larger than the window on high-density screens).
    void drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }
    SDL_Window* handle() const { return window_; }
    std::uint32_t id() const { return SDL_GetWindowID(window_); }
    bool vsync() const { return vsync_; }
    void setFullscreen(bool on);
    // Waits for the display's refresh (adaptive where the driver has it) or not; false when the
    // driver cannot.
    bool setVsync(bool on);

private:
    bool createContext();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
    int windowedWidth_ = 0, windowedHeight_ = 0; // the size to go back to from full screen
};

} // namespace app
