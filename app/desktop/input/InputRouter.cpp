#include "app/desktop/input/InputRouter.h"

#include "engine/input/KeyCode.h"
#include "engine/runtime/Engine.h"
#include "game/player/HudDisplay.h"
#include "kits/weapon/PlayerMotor.h"

namespace app {

namespace {

constexpr std::int64_t kMousePointer = -1;
constexpr int kLeft = 0, kRight = 1, kDown = 2, kUp = 3;

std::optional<engine::KeyCode> keyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (k - SDLK_a));
    switch (k) {
    case SDLK_LSHIFT:
        return engine::KeyCode::LeftShift;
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

} // namespace

void InputRouter::setWindow(SDL_Window* window, engine::Vec2 size) {
    window_ = window;
    size_ = size;
    ui_->setWindowSize(size);
    touch_->setWindowSize(size);
}

engine::Vec2 InputRouter::toPixels(int x, int y) const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    const float sx = w > 0 ? size_.x / static_cast<float>(w) : 1.0f, sy = h > 0 ? size_.y / static_cast<float>(h) : 1.0f;
    return {static_cast<float>(x) * sx, size_.y - static_cast<float>(y) * sy};
}

engine::InputDevice InputRouter::pointerDevice() const {
    return touch_->forced() ? engine::InputDevice::Touch : engine::InputDevice::KeyboardMouse;
}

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
    default:
        break;
    }
}

void InputRouter::handle(const SDL_Event& e, engine::VirtualInput& input) {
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
        if (e.wheel.which != SDL_TOUCH_MOUSEID) {
            const float notches =
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -static_cast<float>(e.wheel.y) : static_cast<float>(e.wheel.y);
            input.addAxisDelta(engine::VirtualInput::kScrollWheel, notches * 0.1f);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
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
    default:
        break;
    }
}

void InputRouter::key(const SDL_KeyboardEvent& e, engine::VirtualInput& input) {
    const bool down = e.type == SDL_KEYDOWN;
    const SDL_Keycode k = e.keysym.sym;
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
    if (down && e.repeat) return;
    if (down && k == SDLK_TAB) {
        setCaptured(!captured_);
        return;
    }
    // Escape lets go of the mouse and still goes back (play pauses on it).
    if (down && k == SDLK_ESCAPE && captured_) setCaptured(false);
    if (const int m = moveIndex(k); m >= 0) {
        move_[m] = down;
        moveAxes(input);
    }
    if (k == SDLK_LCTRL || k == SDLK_RCTRL)
        down ? input.pressButton(engine::VirtualInput::kFire1) : input.releaseButton(engine::VirtualInput::kFire1);
    if (k == SDLK_SPACE) down ? input.pressButton(engine::VirtualInput::kJump) : input.releaseButton(engine::VirtualInput::kJump);
    if (auto code = keyOf(k)) down ? input.pressKey(*code) : input.releaseKey(*code);
}

void InputRouter::moveAxes(engine::VirtualInput& input) const {
    input.setAxis(engine::VirtualInput::kHorizontal, static_cast<float>(move_[kRight]) - static_cast<float>(move_[kLeft]));
    input.setAxis(engine::VirtualInput::kVertical, static_cast<float>(move_[kUp]) - static_cast<float>(move_[kDown]));
}

void InputRouter::pointerDown(std::int64_t id, engine::Vec2 at, bool mouse, std::uint8_t button, engine::VirtualInput& input) {
    if (mouse && captured_) {
        if (button == SDL_BUTTON_LEFT) input.pressButton(engine::VirtualInput::kFire1);
        return;
    }
    // Fingers, and the mouse while touch is the device in use, press the interface's controls
    // (fire and breath among them) and look by dragging anywhere else.
    const bool asFinger = !mouse || input.device() == engine::InputDevice::Touch;
    if (asFinger && (button == 0 || button == SDL_BUTTON_LEFT)) {
        const bool onInterface = ui_->pointerDown(id, at);
        if (!onInterface && !touch_->active() && !viewDrag_ && outsidePlay()) {
            ui_->pointerUp(id, at);
            viewDrag_ = id;
            input.pressButton(engine::VirtualInput::kFire1);
            return;
        }
        touch_->pointerDown(id, at, onInterface || ui_->holds(id));
        return;
    }
    if (button == SDL_BUTTON_LEFT) {
        if (ui_->pointerDown(id, at)) return;
        ui_->pointerUp(id, at); // nothing of the interface there: the press is the game's
        fireHeld_ = true;
        if (outsidePlay()) viewDrag_ = id;
        input.pressButton(engine::VirtualInput::kFire1);
    } else if (button == SDL_BUTTON_RIGHT) {
        lookDrag_ = true;
    }
}

void InputRouter::pointerMove(std::int64_t id, engine::Vec2 at, engine::Vec2 delta, bool mouse, engine::VirtualInput& input) {
    if (viewDrag_ == id) {
        input.addAxisDelta(engine::VirtualInput::kMouseX, delta.x * kMouseLookPerPixel);
        input.addAxisDelta(engine::VirtualInput::kMouseY, delta.y * kMouseLookPerPixel);
        return;
    }
    if (mouse && (captured_ || lookDrag_)) {
        input.addAxisDelta(engine::VirtualInput::kMouseX, delta.x * kMouseLookPerPixel);
        input.addAxisDelta(engine::VirtualInput::kMouseY, delta.y * kMouseLookPerPixel);
        if (captured_) return;
    }
    ui_->pointerMove(id, at);
    touch_->pointerMove(id, at, input);
    if (mouse) hoverAt_ = at;
}

void InputRouter::endEvents() {
    // The pointer is needed again as soon as play stops (pause and result screens).
    if (captured_ && !game::HudDisplay::live()) setCaptured(false);
    if (hoverAt_) ui_->hover(*hoverAt_);
    hoverAt_.reset();
}

void InputRouter::pointerUp(std::int64_t id, engine::Vec2 at, bool mouse, std::uint8_t button, engine::VirtualInput& input) {
    if (viewDrag_ == id && (!mouse || button == SDL_BUTTON_LEFT)) {
        viewDrag_.reset();
        fireHeld_ = false;
        input.releaseButton(engine::VirtualInput::kFire1);
        return;
    }
    if (mouse && button == SDL_BUTTON_RIGHT) {
        lookDrag_ = false;
        return;
    }
    if (mouse && button == SDL_BUTTON_LEFT && (captured_ || fireHeld_)) {
        fireHeld_ = false;
        input.releaseButton(engine::VirtualInput::kFire1);
        if (captured_) return;
    }
    if (mouse && button != SDL_BUTTON_LEFT) return;
    ui_->pointerUp(id, at);
    touch_->pointerUp(id);
}

void InputRouter::releaseAll(engine::VirtualInput& input) {
    setCaptured(false);
    lookDrag_ = fireHeld_ = false;
    viewDrag_.reset();
    for (bool& m : move_) m = false;
    ui_->cancelPointers();
    touch_->cancel();
    input.releaseAll();
}

void InputRouter::setCaptured(bool on) {
    captured_ = on;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

} // namespace app
