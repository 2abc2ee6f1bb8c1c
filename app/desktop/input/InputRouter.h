#pragma once

#include "app/desktop/ui/TouchControls.h"
#include "app/desktop/ui/UiInput.h"
#include "engine/input/VirtualInput.h"

#include <SDL.h>
#include <optional>

namespace app {

// Turns SDL's keyboard, mouse, wheel and finger events into the game's virtual input, after the
// interface and the touch controls had their pick:
// - keys: WASD and arrows are "Horizontal"/"Vertical", Space is "Jump" and Space, Ctrl is "Fire1",
//   Left Shift, Escape, Return and the letters are keys; a text field being typed into takes them;
// - mouse, free: the left button is "Fire1", a right-button drag looks ("Mouse X"/"Mouse Y");
//   Tab captures the mouse, and then every movement looks; Escape or Tab releases it;
// - the wheel is "Mouse ScrollWheel" (±0.1 a notch);
// - fingers are pointers on the interface and the touch look drag, never mouse clicks;
// - outside play (no player in the scene), a drag of the left button or a finger on the free
//   part of the screen holds "Fire1" and moves "Mouse X"/"Mouse Y": it turns an orbiting view.
// While touch is the device in use, the mouse acts as a finger too.
class InputRouter {
public:
    InputRouter(ui::UiInput& ui, ui::TouchControls& touch) : ui_(&ui), touch_(&touch) {}

    void setWindow(SDL_Window* window, engine::Vec2 size);
    void handle(const SDL_Event& event, engine::VirtualInput& input);
    // After a frame's events: what the mouse hovers is worked out once, not per motion event.
    void endEvents();
    // The window lost focus: let go of everything held.
    void releaseAll(engine::VirtualInput& input);
    bool mouseCaptured() const { return captured_; }

    static constexpr float kMouseLookPerPixel = 0.1f;

private:
    // The device in use follows the last finger, key or mouse button (--touch keeps it touch).
    void noteDevice(const SDL_Event& event, engine::VirtualInput& input) const;
    engine::InputDevice pointerDevice() const;
    void key(const SDL_KeyboardEvent& e, engine::VirtualInput& input);
    void pointerDown(std::int64_t id, engine::Vec2 at, bool mouse, std::uint8_t button, engine::VirtualInput& input);
    void pointerMove(std::int64_t id, engine::Vec2 at, engine::Vec2 delta, bool mouse, engine::VirtualInput& input);
    void pointerUp(std::int64_t id, engine::Vec2 at, bool mouse, std::uint8_t button, engine::VirtualInput& input);
    void moveAxes(engine::VirtualInput& input) const;
    void setCaptured(bool on);
    engine::Vec2 toPixels(int x, int y) const;

    ui::UiInput* ui_;
    ui::TouchControls* touch_;
    SDL_Window* window_ = nullptr;
    engine::Vec2 size_{1280, 720};
    bool captured_ = false;
    bool lookDrag_ = false;                // right button held on the game
    bool fireHeld_ = false;                // left button held on the game
    std::optional<std::int64_t> viewDrag_; // the pointer turning the view outside play
    std::optional<engine::Vec2> hoverAt_;
    // Held movement keys: left, right, down, up.
    bool move_[4] = {false, false, false, false};
};

} // namespace app
