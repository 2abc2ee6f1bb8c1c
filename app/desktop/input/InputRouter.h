#pragma once

#include "app/desktop/ui/TouchControls.h"
#include "app/desktop/ui/UiInput.h"
#include "engine/input/VirtualInput.h"
#include "game/frontend/ControlBindings.h"

#include <SDL.h>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Turns SDL's keyboard, mouse, wheel, finger and game-controller events into the game's virtual
// input, after the interface and the touch look drag had their pick:
// - keys and mouse buttons go through the player's bindings (game::ControlBindings): fire holds
//   "Fire1", look holds a mouse-look drag, breath holds Left Shift, reload and switch press R and Q,
//   zoom in and out step "Mouse ScrollWheel" (±0.1), capture toggles the captured mouse. Keys no
//   action has go on as the game's keys (WASD and arrows are "Horizontal"/"Vertical", Space is
//   "Jump" and Space, Escape is the back key); R, Q and Left Shift reach the game only through
//   their actions, so a rebound one no longer does what it did. While a binding is being set the
//   next key, button or wheel step is the binding (Escape cancels);
// - a text field being typed into takes the keyboard;
// - while the mouse is captured every movement looks;
// - fingers are pointers on the interface and the touch look drag, never mouse clicks;
// - outside play (no player in the scene), a drag of the left button or a finger on the free
//   part of the screen holds "Fire1" and moves "Mouse X"/"Mouse Y": it turns an orbiting view;
// - a game controller: right stick looks, left stick moves, right trigger fires, left trigger
//   holds the breath, the shoulders zoom, X reloads, Y switches, B and Start are the back key;
//   outside live play the sticks, the pad and the arrow keys walk the interface and A or Return
//   presses the selected control.
// While touch is the device in use, the mouse acts as a finger too.
class InputRouter {
public:
    InputRouter(ui::UiInput& ui, ui::TouchControls& touch) : ui_(&ui), touch_(&touch) {}
    ~InputRouter();

    void setWindow(SDL_Window* window, engine::Vec2 size);
    void handle(const SDL_Event& event, engine::VirtualInput& input);
    // After a frame's events (`seconds` since the last): held sticks turn the view, what the mouse
    // hovers is worked out once rather than per motion event.
    void endEvents(engine::VirtualInput& input, float seconds);
    // The window lost focus: let go of everything held.
    void releaseAll(engine::VirtualInput& input);
    bool mouseCaptured() const { return captured_; }

    static constexpr float kMouseLookPerPixel = 0.1f;
    static constexpr float kStickLookSpeed = 150.0f; // look units a second at full tilt
    static constexpr float kStickDeadZone = 0.2f;

    // The names the bindings use for SDL's inputs.
    static std::string keyName(SDL_Keycode key);
    static std::string mouseButtonName(std::uint8_t button);

private:
    using Action = game::ControlBindings::Action;

    void noteDevice(const SDL_Event& event, engine::VirtualInput& input) const;
    engine::InputDevice pointerDevice() const;
    void key(const SDL_KeyboardEvent& e, engine::VirtualInput& input);
    void wheel(float notches, engine::VirtualInput& input);
    void flushHover();
    // An input went down or up: its action, if it has one. False when no action has it.
    bool bound(const std::string& name, bool down, engine::VirtualInput& input);
    void act(Action action, bool down, engine::VirtualInput& input);
    // A binding is being set: `name` (down) becomes it. True when the event is used up.
    bool captureBinding(const std::string& name, SDL_Keycode key);
    void pointerDown(std::int64_t id, engine::Vec2 at, bool mouse, std::uint8_t button, engine::VirtualInput& input);
    void pointerMove(std::int64_t id, engine::Vec2 at, engine::Vec2 delta, bool mouse, engine::VirtualInput& input);
    void pointerUp(std::int64_t id, engine::Vec2 at, bool mouse, std::uint8_t button, engine::VirtualInput& input);
    void controllerButton(std::uint8_t button, bool down, engine::VirtualInput& input);
    void controllerAxis(std::uint8_t axis, float value, engine::VirtualInput& input);
    void moveAxes(engine::VirtualInput& input) const;
    void setCaptured(bool on);
    engine::Vec2 toPixels(int x, int y) const;

    ui::UiInput* ui_;
    ui::TouchControls* touch_;
    SDL_Window* window_ = nullptr;
    engine::Vec2 size_{1280, 720};
    bool captured_ = false;
    int held_[game::ControlBindings::kActions] = {}; // inputs holding each action down
    std::optional<std::int64_t> viewDrag_;           // the pointer turning the view outside play
    std::optional<engine::Vec2> hoverAt_;
    // Held movement keys: left, right, down, up.
    bool move_[4] = {false, false, false, false};
    // Game controller: the sticks (left x, y; right x, y), the triggers as held, the open pads.
    float stick_[4] = {0, 0, 0, 0};
    bool trigger_[2] = {false, false};
    float navigateIn_ = 0.0f; // seconds until a held stick walks the interface again
    std::vector<SDL_GameController*> pads_;
};

} // namespace app
