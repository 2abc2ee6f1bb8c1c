/*
 * Turns SDL keyboard, mouse, finger and controller events into the axes, buttons and keys of a
 * VirtualInput, with the interface and the touch controls taking their share on the way. handle
 * deals with events one by one; endEvents follows them with the frame's length and does what
 * depends on time or on the last pointer position: hovering, looking with the stick and repeated
 * menu steps. Rebindable inputs travel by name through captureBinding and bound to act, which
 * counts what holds each action. releaseAll clears the state kept between events.
 */
#include "app/desktop/input/InputRouter.h"

#include "engine/input/KeyCode.h"
#include "engine/runtime/Engine.h"
#include "game/player/HudDisplay.h"
#include "kits/weapon/PlayerMotor.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The mouse shares the pointer handlers with fingers, so it needs an id to go by; fingers use the
// ids SDL gives them.
constexpr std::int64_t kMousePointer = -1;
constexpr int kLeft = 0, kRight = 1, kDown = 2, kUp = 3;

// The game's own keys for the keys that reach it directly. R, Q and Left Shift are the reload,
// switch and breath actions' and reach it only through them.
std::optional<engine::KeyCode> keyOf(SDL_Keycode k) {
    if (k == SDLK_r || k == SDLK_q) return std::nullopt;
    // SDL's letter codes run in order, so the offset carries over: SDLK_d is 3 past SDLK_a and
    // becomes A + 3. This needs the letters of KeyCode to run in order too.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (k - SDLK_a));
    switch (k) {
    case SDLK_SPACE:
        return engine::KeyCode::Space;
    case SDLK_ESCAPE:
        return engine::KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return engine::KeyCode::Return;
    default:
        return std::nullopt;
    }
}

// A player in the scene means play: the free screen is then the game's to shoot at or look with.
bool outsidePlay() { return engine::Engine::hasCurrent() && engine::findObjectOfType<kits::PlayerMotor>() == nullptr; }

int moveIndex(SDL_Keycode k) {
    switch (k) {
    case SDLK_a:
    case SDLK_LEFT:
        return kLeft;
    case SDLK_d:
    case SDLK_RIGHT:
        return kRight;
    case SDLK_s:
    case SDLK_DOWN:
        return kDown;
    case SDLK_w:
    case SDLK_UP:
        return kUp;
    default:
        return -1;
    }
}

// A stick off its centre by more than the dead zone, rescaled to start from 0 there.
float live(float v) {
    // With a dead zone of 0.2, for example, 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5 and a full push
    // stays 1, so there is no jump at the zone's edge.
    const float a = std::abs(v);
    if (a < InputRouter::kStickDeadZone) return 0.0f;
    return std::copysign((a - InputRouter::kStickDeadZone) / (1.0f - InputRouter::kStickDeadZone), v);
}

constexpr float kNavigateRepeat = 0.25f; // seconds between steps of a held stick

} // namespace

InputRouter::~InputRouter() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

std::string InputRouter::keyName(SDL_Keycode key) { return SDL_GetKeyName(key); }

std::string InputRouter::mouseButtonName(std::uint8_t button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return "Mouse Left";
    case SDL_BUTTON_RIGHT:
        return "Mouse Right";
    case SDL_BUTTON_MIDDLE:
        return "Mouse Middle";
    default:
        return "Mouse " + std::to_string(button);
    }
}

// The interface and the touch controls get the same size that toPixels scales to, so all three
// must change together or presses would land beside what is drawn.
void InputRouter::setWindow(SDL_Window* window, engine::Vec2 size) {
    window_ = window;
    size_ = size;
    ui_->setWindowSize(size);
    touch_->setWindowSize(size);
}

// SDL gives mouse positions in window units from the top left; the result is in pixels of size_
// from the bottom left. In an 800x600 window drawn at 1600x1200, (100, 50) becomes (200, 1100).
// Without a window, or with a side of 0, the scale is 1.
engine::Vec2 InputRouter::toPixels(int x, int y) const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    const float sx = w > 0 ? size_.x / static_cast<float>(w) : 1.0f, sy = h > 0 ? size_.y / static_cast<float>(h) : 1.0f;
    return {static_cast<float>(x) * sx, size_.y - static_cast<float>(y) * sy};
}

// While touch is forced, keys and the mouse count as touch, so using them does not switch the
// device.
engine::InputDevice InputRouter::pointerDevice() const {
    return touch_->forced() ? engine::InputDevice::Touch : engine::InputDevice::KeyboardMouse;
}

// Only deliberate input changes the device: plain mouse motion and releases do not. The mouse
// events SDL makes up from touches are left out, or a tap would switch the device away from touch.
void InputRouter::noteDevice(const SDL_Event& e, engine::VirtualInput& input) const {
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
        input.setDevice(engine::InputDevice::Touch);
        break;
    case SDL_KEYDOWN:
        input.setDevice(pointerDevice());
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID) input.setDevice(pointerDevice());
        break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID) input.setDevice(pointerDevice());
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        input.setDevice(engine::InputDevice::Gamepad);
        break;
    case SDL_CONTROLLERAXISMOTION:
        // A stick at rest may still report small values, which must not take the device over from
        // the one in use.
        if (std::abs(e.caxis.value / 32767.0f) > kStickDeadZone) input.setDevice(engine::InputDevice::Gamepad);
        break;
    default:
        break;
    }
}

void InputRouter::handle(const SDL_Event& e, engine::VirtualInput& input) {
    // The device is noted before the event is handled, because pointerDown reads it to decide
    // whether the mouse acts as a finger.
    noteDevice(e, input);
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(e.key, input);
        break;
    case SDL_TEXTINPUT:
        ui_->typeText(e.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // A touch also arrives as finger events, so its made-up mouse events are skipped here and
        // below; otherwise one tap would press twice.
        if (e.button.which != SDL_TOUCH_MOUSEID)
            pointerDown(kMousePointer, toPixels(e.button.x, e.button.y), true, e.button.button, input);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID)
            pointerUp(kMousePointer, toPixels(e.button.x, e.button.y), true, e.button.button, input);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            pointerMove(kMousePointer, toPixels(e.motion.x, e.motion.y),
                        {static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)}, true, input);
        break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID)
            wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -static_cast<float>(e.wheel.y) : static_cast<float>(e.wheel.y),
                  input);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // Finger positions are fractions of the window from the top left: a y of 0.25 in a window
        // 1000 pixels high becomes 750 from the bottom.
        const engine::Vec2 at{e.tfinger.x * size_.x, (1.0f - e.tfinger.y) * size_.y};
        const auto id = static_cast<std::int64_t>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN)
            pointerDown(id, at, false, 0, input);
        else if (e.type == SDL_FINGERUP)
            pointerUp(id, at, false, 0, input);
        else
            pointerMove(id, at, {e.tfinger.dx * size_.x, -e.tfinger.dy * size_.y}, false, input);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // SDL sends button and axis events only for controllers that are open. The handle is kept
        // so it can be closed on removal or in the destructor.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // On removal `which` is the controller's instance id, while on adding it was a device
        // index, so the handle has to be found by asking each pad for its id.
        std::erase_if(pads_, [&](SDL_GameController* pad) {
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != e.cdevice.which) return false;
            SDL_GameControllerClose(pad);
            return true;
        });
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        controllerButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
        break;
    case SDL_CONTROLLERAXISMOTION:
        controllerAxis(e.caxis.axis, static_cast<float>(e.caxis.value) / 32767.0f, input);
        break;
    default:
        break;
    }
}

// While a control waits for its new input, the next one is taken here and true tells the caller to
// do nothing else with it. Inputs other than keys pass SDLK_UNKNOWN, so they cannot be mistaken
// for the Escape that cancels.
bool InputRouter::captureBinding(const std::string& name, SDL_Keycode key) {
    if (!game::ControlBindings::captureTarget()) return false;
    if (key == SDLK_ESCAPE)
        game::ControlBindings::cancelCapture();
    else
        game::ControlBindings::capture(name);
    return true;
}

// True means the name belongs to an action, even if act had nothing to send, so callers stop
// looking for another use of the input.
bool InputRouter::bound(const std::string& name, bool down, engine::VirtualInput& input) {
    const auto action = game::ControlBindings::actionOf(name);
    if (!action) return false;
    act(*action, down, input);
    return true;
}

// Each action counts the inputs holding it, so two keys on one action let go only together.
void InputRouter::act(Action action, bool down, engine::VirtualInput& input) {
    int& held = held_[static_cast<int>(action)];
    // With two keys on Fire the count goes 0, 1, 2, 1, 0: the press is sent at the first step and
    // the release at the last. A release that finds the count at 0 is dropped, as happens when a
    // key is let go after releaseAll.
    const bool first = down && held++ == 0;
    const bool last = !down && held > 0 && --held == 0;
    if (!first && !last) return;
    using engine::KeyCode;
    switch (action) {
    case Action::Fire:
        first ? input.pressButton(engine::VirtualInput::kFire1) : input.releaseButton(engine::VirtualInput::kFire1);
        break;
    case Action::Breath:
        first ? input.pressKey(KeyCode::LeftShift) : input.releaseKey(KeyCode::LeftShift);
        break;
    case Action::Reload:
        first ? input.pressKey(KeyCode::R) : input.releaseKey(KeyCode::R);
        break;
    case Action::SwitchRifle:
        first ? input.pressKey(KeyCode::Q) : input.releaseKey(KeyCode::Q);
        break;
    case Action::ZoomIn:
    case Action::ZoomOut:
        // Zooming is a step and not a held state, so only the first press sends anything and the
        // release sends nothing.
        if (first) input.addAxisDelta(engine::VirtualInput::kScrollWheel, action == Action::ZoomIn ? 0.1f : -0.1f);
        break;
    case Action::CaptureMouse:
        if (first) setCaptured(!captured_);
        break;
    // Nothing is sent for this one; pointerMove reads its count in held_.
    case Action::Look: // mouse movement looks while held
    case Action::Count:
        break;
    }
}

void InputRouter::wheel(float notches, engine::VirtualInput& input) {
    if (notches == 0.0f) return;
    const std::string name = notches > 0 ? "Wheel Up" : "Wheel Down";
    if (captureBinding(name, SDLK_UNKNOWN)) return;
    const auto action = game::ControlBindings::actionOf(name);
    // A wheel bound to a zoom steps it once a notch; to a held action it taps it.
    for (int i = 0; action && i < static_cast<int>(std::abs(notches)); ++i) {
        // Down and up at once leave the count as it was. If another input already holds the
        // action, the count goes from 1 to 2 and back, and nothing is sent.
        act(*action, true, input);
        act(*action, false, input);
    }
}

// The order of the tests decides who gets a key: a text field, a waiting rebinding, a bound
// action, the interface, and last the game's fixed keys. A release skips the text field and
// interface steps, so a key held since before them is still let go.
void InputRouter::key(const SDL_KeyboardEvent& e, engine::VirtualInput& input) {
    const bool down = e.type == SDL_KEYDOWN;
    const SDL_Keycode k = e.keysym.sym;
    // This comes before the test for repeats so that a held Backspace goes on deleting.
    if (down && ui_->editing()) {
        // A text field being typed into keeps the keyboard; its characters arrive as text input.
        if (k == SDLK_BACKSPACE)
            ui_->backspace();
        else if (k == SDLK_RETURN || k == SDLK_KP_ENTER)
            ui_->confirm();
        else if (k == SDLK_ESCAPE)
            ui_->cancel();
        return;
    }
    // Repeats have no release of their own, so letting them through would raise the count in act
    // and leave the action held after the key is up.
    if (down && e.repeat) return;
    if (down && captureBinding(keyName(k), k)) return;
    // A bound key ends here, so a movement letter given to an action no longer moves the player.
    if (bound(keyName(k), down, input)) return;
    // Escape lets go of the mouse and still goes back (play pauses on it).
    if (down && k == SDLK_ESCAPE && captured_) setCaptured(false);
    // Outside live play the arrow keys and Return walk the interface.
    if (down && !game::HudDisplay::live()) {
        flushHover();
        const engine::Vec2 dir = k == SDLK_LEFT    ? engine::Vec2{-1, 0}
                                 : k == SDLK_RIGHT ? engine::Vec2{1, 0}
                                 : k == SDLK_UP    ? engine::Vec2{0, 1}
                                 : k == SDLK_DOWN  ? engine::Vec2{0, -1}
                                                   : engine::Vec2{0, 0};
        // Left and right are offered to the selected control as a change of value first, and move
        // the selection only if it has no use for them. A key the interface does not take goes on
        // to the game.
        if ((dir.x != 0 && ui_->adjust(dir.x)) || ((dir.x != 0 || dir.y != 0) && ui_->navigate(dir))) return;
        if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && ui_->submit()) return;
    }
    if (const int m = moveIndex(k); m >= 0) {
        move_[m] = down;
        moveAxes(input);
    }
    // Space is sent twice over, as the jump button here and as a key through keyOf below.
    if (k == SDLK_SPACE) down ? input.pressButton(engine::VirtualInput::kJump) : input.releaseButton(engine::VirtualInput::kJump);
    if (auto code = keyOf(k)) down ? input.pressKey(*code) : input.releaseKey(*code);
}

// Keys and stick add up, and opposite keys cancel out. SDL's stick y grows downwards, so it is
// subtracted. The clamp keeps a held key and a full push the same way at 1 instead of 2.
void InputRouter::moveAxes(engine::VirtualInput& input) const {
    const float x = static_cast<float>(move_[kRight]) - static_cast<float>(move_[kLeft]) + live(stick_[0]);
    const float y = static_cast<float>(move_[kUp]) - static_cast<float>(move_[kDown]) - live(stick_[1]);
    input.setAxis(engine::VirtualInput::kHorizontal, std::clamp(x, -1.0f, 1.0f));
    input.setAxis(engine::VirtualInput::kVertical, std::clamp(y, -1.0f, 1.0f));
}

void InputRouter::pointerDown(std::int64_t id, engine::Vec2 at, bool mouse, std::uint8_t button, engine::VirtualInput& input) {
    if (mouse && captureBinding(mouseButtonName(button), SDLK_UNKNOWN)) return;
    // A captured mouse has no meaningful position, so its buttons go straight to their bindings
    // and skip the interface.
    if (mouse && captured_) {
        bound(mouseButtonName(button), true, input);
        return;
    }
    // Fingers, and the mouse while touch is the device in use, press the interface's controls
    // (fire and breath among them) and look by dragging anywhere else.
    const bool asFinger = !mouse || input.device() == engine::InputDevice::Touch;
    // handle passes button 0 for fingers; the mouse can act as a finger with its left button only.
    if (asFinger && (button == 0 || button == SDL_BUTTON_LEFT)) {
        const bool onInterface = ui_->pointerDown(id, at);
        // Outside play, a press on free space drags the view with Fire1 held until pointerUp. The
        // interface is told at once that the pointer is up, since it will hear no more of it, and
        // only one pointer can drag at a time.
        if (!onInterface && !touch_->active() && !viewDrag_ && outsidePlay()) {
            ui_->pointerUp(id, at);
            viewDrag_ = id;
            input.pressButton(engine::VirtualInput::kFire1);
            return;
        }
        // The touch controls hear of the press either way, and are told whether the interface has
        // it.
        touch_->pointerDown(id, at, onInterface || ui_->holds(id));
        return;
    }
    if (button == SDL_BUTTON_LEFT) {
        if (ui_->pointerDown(id, at)) return;
        ui_->pointerUp(id, at); // nothing of the interface there: the press is the game's
        if (outsidePlay()) {
            viewDrag_ = id;
            input.pressButton(engine::VirtualInput::kFire1);
            return;
        }
    }
    // Reached by the other buttons, and by the left one when it hit nothing of the interface
    // during play.
    bound(mouseButtonName(button), true, input);
}

void InputRouter::pointerMove(std::int64_t id, engine::Vec2 at, engine::Vec2 delta, bool mouse, engine::VirtualInput& input) {
    // The mouse looks either while captured or while an input bound to Look is held.
    const bool looking = mouse && (captured_ || held_[static_cast<int>(Action::Look)] > 0);
    if (viewDrag_ == id || looking) {
        input.addAxisDelta(engine::VirtualInput::kMouseX, delta.x * kMouseLookPerPixel);
        input.addAxisDelta(engine::VirtualInput::kMouseY, delta.y * kMouseLookPerPixel);
        // With Look merely held the pointer is still on screen, so the interface goes on following
        // it; a view drag or a captured mouse has nothing to point at.
        if (viewDrag_ == id || captured_) return;
    }
    ui_->pointerMove(id, at);
    touch_->pointerMove(id, at, input);
    // Only the latest position is kept, so many motions in a frame cost one hover. Fingers do not
    // hover.
    if (mouse) hoverAt_ = at;
}

// The pointer's hover is worked out once a frame; a key or pad move that comes after the motion
// in the same frame takes it first, so the later input decides what shows as selected.
void InputRouter::flushHover() {
    if (hoverAt_) ui_->hover(*hoverAt_);
    hoverAt_.reset();
}

void InputRouter::endEvents(engine::VirtualInput& input, float seconds) {
    // The pointer is needed again as soon as play stops (pause and result screens).
    if (captured_ && !game::HudDisplay::live()) setCaptured(false);
    flushHover();
    ui_->dropCoveredSelection();
    // A held right stick turns the view, gently near its centre for fine aim.
    const float rx = live(stick_[2]), ry = -live(stick_[3]);
    if (rx != 0 || ry != 0) {
        // Multiplying by the absolute value squares the push but keeps its sign: half way gives a
        // quarter of the speed. The stick is a rate and so is scaled by the frame's length, unlike
        // mouse motion, which is already a distance.
        input.addAxisDelta(engine::VirtualInput::kMouseX, rx * std::abs(rx) * kStickLookSpeed * seconds);
        input.addAxisDelta(engine::VirtualInput::kMouseY, ry * std::abs(ry) * kStickLookSpeed * seconds);
    }
    // Outside live play a held left stick walks the interface.
    const engine::Vec2 nav{live(stick_[0]), -live(stick_[1])};
    navigateIn_ -= seconds;
    // Centring the stick clears the wait, so the next push steps at once; a stick kept over steps
    // again every kNavigateRepeat seconds.
    if ((nav.x == 0 && nav.y == 0) || game::HudDisplay::live()) {
        navigateIn_ = 0.0f;
    } else if (navigateIn_ <= 0.0f) {
        flushHover();
        // The stronger direction wins, so a slanted push makes one step: (0.4, 0.7) goes up. A tie
        // counts as vertical.
        const engine::Vec2 dir = std::abs(nav.x) > std::abs(nav.y) ? engine::Vec2{nav.x > 0 ? 1.0f : -1.0f, 0}
                                                                   : engine::Vec2{0, nav.y > 0 ? 1.0f : -1.0f};
        if (dir.y != 0 || !ui_->adjust(dir.x)) ui_->navigate(dir);
        navigateIn_ = kNavigateRepeat;
    }
}

void InputRouter::pointerUp(std::int64_t id, engine::Vec2 at, bool mouse, std::uint8_t button, engine::VirtualInput& input) {
    // Only the left button ends a mouse drag; letting go of another one meanwhile falls through to
    // its binding.
    if (viewDrag_ == id && (!mouse || button == SDL_BUTTON_LEFT)) {
        viewDrag_.reset();
        input.releaseButton(engine::VirtualInput::kFire1);
        return;
    }
    // The binding hears of the release before the tests below can return, so an action does not
    // stay held. If the press went to the interface instead, act finds nothing to let go and
    // ignores it.
    if (mouse) bound(mouseButtonName(button), false, input);
    if (mouse && (button != SDL_BUTTON_LEFT || captured_)) return;
    ui_->pointerUp(id, at);
    touch_->pointerUp(id);
}

// These buttons are fixed and do not go through the bindings, but most use act and so share its
// counts with keys and mouse: Reload held on both a key and the pad ends when both are up.
void InputRouter::controllerButton(std::uint8_t button, bool down, engine::VirtualInput& input) {
    using engine::KeyCode;
    const bool play = game::HudDisplay::live();
    auto key = [&](KeyCode k) { down ? input.pressKey(k) : input.releaseKey(k); };
    switch (button) {
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
        key(KeyCode::Escape);
        break;
    case SDL_CONTROLLER_BUTTON_A:
        // The interface is confirmed on the press, and only outside live play.
        if (down && !play) ui_->submit();
        break;
    case SDL_CONTROLLER_BUTTON_X:
        act(Action::Reload, down, input);
        break;
    case SDL_CONTROLLER_BUTTON_Y:
        act(Action::SwitchRifle, down, input);
        break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        act(Action::ZoomIn, down, input);
        break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        act(Action::ZoomOut, down, input);
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: {
        const bool up = button == SDL_CONTROLLER_BUTTON_DPAD_UP, dn = button == SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        // In play up and down zoom, while left and right do nothing; elsewhere all four walk the
        // interface, one step a press.
        if (play) {
            if (up || dn) act(up ? Action::ZoomIn : Action::ZoomOut, down, input);
        } else if (down) {
            flushHover();
            const float x = button == SDL_CONTROLLER_BUTTON_DPAD_LEFT    ? -1.0f
                            : button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT ? 1.0f
                                                                         : 0.0f;
            if (x == 0 || !ui_->adjust(x)) ui_->navigate({x, up ? 1.0f : dn ? -1.0f : 0.0f});
        }
        break;
    }
    default:
        break;
    }
}

// SDL numbers the two sticks' axes 0 to 3, left x and y, then right x and y, so the axis serves as
// the index into stick_. The left stick moves the player at once; the right one is only stored,
// for endEvents to turn into looking.
void InputRouter::controllerAxis(std::uint8_t axis, float value, engine::VirtualInput& input) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY:
        stick_[axis] = value;
        if (axis <= SDL_CONTROLLER_AXIS_LEFTY) moveAxes(input);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
        // Pressed past half way, let go below a third: a trigger resting near half does not chatter.
        bool& held = trigger_[axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? 1 : 0];
        const bool now = held ? value > 0.33f : value > 0.5f;
        // A trigger reports every small change in its pull, so only a crossing is passed on; act
        // would otherwise count one pull many times.
        if (now == held) break;
        held = now;
        act(axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? Action::Fire : Action::Breath, now, input);
        break;
    }
    default:
        break;
    }
}

// The counts are cleared directly and not through act, because input.releaseAll at the end lets go
// of everything sent so far. Inputs still physically down then find a count of 0 when they are
// released.
void InputRouter::releaseAll(engine::VirtualInput& input) {
    setCaptured(false);
    for (int& h : held_) h = 0;
    viewDrag_.reset();
    for (bool& m : move_) m = false;
    for (float& a : stick_) a = 0.0f;
    trigger_[0] = trigger_[1] = false;
    ui_->cancelPointers();
    touch_->cancel();
    input.releaseAll();
}

// Relative mode hides the cursor and reports motion without a position. The flag and SDL's mode
// have to change together, since the pointer handlers choose their path by the flag.
void InputRouter::setCaptured(bool on) {
    captured_ = on;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

} // namespace app
