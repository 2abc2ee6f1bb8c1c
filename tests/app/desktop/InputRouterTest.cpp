/*
 * Feeds hand-built SDL events into an InputRouter and checks what the engine's input, the widget
 * states and the key bindings hold afterwards. The small helpers each fill in one event and pass
 * it to send, which plays it as a whole frame, so a test reads like a list of player actions with
 * checks between. Nothing is released on its own: a key, button or stick stays as last sent within
 * a test, and later steps rely on earlier ones having let go.
 */
#include "app/desktop/input/InputRouter.h"

#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/frontend/ControlBindings.h"
#include "game/frontend/SliderSettings.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::VirtualInput;
using Action = game::ControlBindings::Action;

// SDL events as the window would send them, into the router, and what the game's input then
// holds. A 1920 × 1080 window, so the interface's canvas units are pixels.
class InputRouterTest : public testsupport::EngineTest {
protected:
    InputRouterTest() : ui(states), router(ui, touch) {
        router.setWindow(nullptr, {1920, 1080});
        engine::ContentPaths::setRoot(std::filesystem::path(LONGSHOT_SOURCE_DIR) / "content");
    }

    VirtualInput& input() { return engine().input(); }
    // One event is one frame of 1/30 s. The router sees the event, settles what it leaves to the
    // end of the frame, and only then does the input begin its next frame. One-frame answers such
    // as getKeyDown can therefore be read after send returns, until the next send.
    void send(SDL_Event e) {
        router.handle(e, input());
        router.endEvents(input(), 1.0f / 30.0f);
        input().beginFrame();
    }
    // Only the keycode is filled in; scancode, modifiers and repeat stay zero.
    void key(SDL_Keycode k, bool down = true) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        send(e);
    }
    // SDL_Event is a union, so only the member that belongs to the type is written. A motion
    // ignores button and a press ignores dy. Coordinates are SDL's, with y counted down from the
    // top of the window.
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, int dy = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.yrel = dy;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        send(e);
    }
    void wheel(int notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        send(e);
    }
    void pad(Uint8 axisOrButton, float value, bool axis) {
        SDL_Event e{};
        if (axis) {
            e.type = SDL_CONTROLLERAXISMOTION;
            e.caxis.axis = axisOrButton;
            // Full deflection of 1 becomes 32767 and -1 becomes -32767, both within Sint16.
            e.caxis.value = static_cast<Sint16>(value * 32767);
        } else {
            // For a button, value is only a switch: above zero presses, zero releases.
            e.type = value > 0 ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            e.cbutton.button = axisOrButton;
        }
        send(e);
    }

    // Members are built in this order, and it matters: ui is constructed from states, and router
    // from ui and touch, so each must come after what it is given.
    app::ui::WidgetStates states;
    app::ui::UiInput ui;
    app::ui::TouchControls touch;
    app::InputRouter router;
};

// The mouse's hover is worked out at the end of the frame; a key press after a mouse motion in
// the same frame must still show its own selection, not the hover of the place the mouse left.
TEST_F(InputRouterTest, AKeyAfterAMouseMotionInOneFrameKeepsItsSelection) {
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* playObj = engine::GameObject::create("Play", &canvas->transform());
    auto* rt = playObj->addComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    // The pointer will be at x 1800, 840 pixels from here and well beyond the button's width of
    // 400, so it cannot be hovering over it.
    rt->anchoredPosition = {960, 540};
    rt->sizeDelta = {400, 100};
    playObj->addComponent<engine::Image>();
    auto* play = playObj->addComponent<engine::Button>();
    play->primary = true;

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 1800;
    move.motion.y = 100; // nothing there
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_DOWN;
    // Both events go to the router before a single endEvents. The send helper would end the frame
    // between them, and the order of a motion and a key within one frame would not be tested.
    router.handle(move, input());
    router.handle(down, input());
    router.endEvents(input(), 1.0f / 30.0f);
    EXPECT_EQ(ui.selected(), play);
    EXPECT_EQ(states.hovered, play->instanceId()) << "shown as selected";

    mouse(SDL_MOUSEMOTION, 1800, 120);
    EXPECT_EQ(states.hovered, 0u) << "a later motion on its own still moves the hover";
}

TEST_F(InputRouterTest, DraggingTheZoomSliderDownZoomsIn) {
    engine::GameObject* hud = engine::instantiate("Player/ScopeHud");
    ASSERT_NE(hud, nullptr);
    auto* zoom = hud->transform().findDeep("ZoomSlider")->gameObject().getComponent<game::SliderSettings>();
    engine::Slider* slider = zoom->slider.get();
    // The flag must start out false, or finding it true after the drag would prove nothing.
    ASSERT_FALSE(zoom->shouldZoom);
    // The handle stands at the top of the track (x 150; y 200 .. 635 from the bottom at 16:9).
    mouse(SDL_MOUSEBUTTONDOWN, 150, 1080 - 633);
    // SDL counts y from the top and the track from the bottom, hence 1080 - y. The track is 435
    // pixels long, and (417 - 200) / 435 is 0.499, so the handle should end up near the middle.
    // The tolerance of 0.02 is about 9 pixels.
    mouse(SDL_MOUSEMOTION, 150, 1080 - 417);
    EXPECT_NEAR(slider->normalizedValue(), 0.5f, 0.02f);
    EXPECT_TRUE(zoom->shouldZoom);
    mouse(SDL_MOUSEBUTTONUP, 150, 1080 - 417);
    EXPECT_FALSE(input().getButton(VirtualInput::kFire1)) << "a press on the slider is not a shot";
    mouse(SDL_MOUSEBUTTONDOWN, 960, 540);
    EXPECT_TRUE(input().getButton(VirtualInput::kFire1)) << "and the next press on the view is";
    mouse(SDL_MOUSEBUTTONUP, 960, 540);
}

// Each input of a player at the keyboard and mouse or with a controller, and what the game sees.
TEST_F(InputRouterTest, KeysButtonsAndControllersReachTheGameThroughTheirActions) {
    engine::instantiate("Player/Player"); // a player in the scene: clicks on the view are play
    // One step of a running story. Its input may play several frames, and seen looks at the state
    // after the last of them. Steps cannot be reordered freely, as many begin by releasing what
    // the step before held down.
    struct Step {
        const char* name;
        std::function<void()> input;
        std::function<bool()> seen;
    };
    const std::vector<Step> steps{
        {"left click on the view fires", [&] { mouse(SDL_MOUSEBUTTONDOWN, 960, 540); },
         [&] { return input().getButton("Fire1"); }},
        {"and lets go", [&] { mouse(SDL_MOUSEBUTTONUP, 960, 540); }, [&] { return !input().getButton("Fire1"); }},
        {"Left Ctrl fires", [&] { key(SDLK_LCTRL); }, [&] { return input().getButton("Fire1"); }},
        {"a wheel notch steps the zoom", [&] { key(SDLK_LCTRL, false), wheel(1); },
         [&] { return input().getAxis(VirtualInput::kScrollWheel) == 0.1f; }},
        {"the zoom-out key steps it back", [&] { key(SDLK_f); },
         [&] { return input().getAxis(VirtualInput::kScrollWheel) == -0.1f; }},
        {"R reloads", [&] { key(SDLK_f, false), key(SDLK_r); }, [&] { return input().getKeyDown(engine::KeyCode::R); }},
        {"the right mouse button held looks",
         [&] {
             // The 10 pixels down arrive as -1.0 on the vertical axis: a tenth per pixel with the
             // sign turned, as SDL's y grows downwards. The button argument of 0 is not used for a
             // motion.
             key(SDLK_r, false), mouse(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEMOTION, 960, 550, 0, 10);
         },
         [&] { return input().getAxis(VirtualInput::kMouseY) == -1.0f; }},
        {"the controller's right trigger fires",
         [&] { mouse(SDL_MOUSEBUTTONUP, 960, 550, SDL_BUTTON_RIGHT), pad(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f, true); },
         [&] { return input().getButton("Fire1") && input().device() == engine::InputDevice::Gamepad; }},
        {"its right stick looks",
         [&] { pad(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, true), pad(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f, true); },
         [&] { return input().getAxis(VirtualInput::kMouseX) > 4.9f && !input().getButton("Fire1"); }},
        {"its left shoulder zooms out",
         [&] { pad(SDL_CONTROLLER_AXIS_RIGHTX, 0, true), pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1, false); },
         [&] { return input().getAxis(VirtualInput::kScrollWheel) == -0.1f; }},
        {"its Start is the back key",
         [&] { pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, false), pad(SDL_CONTROLLER_BUTTON_START, 1, false); },
         [&] { return input().getKeyDown(engine::KeyCode::Escape); }},
    };
    for (const Step& s : steps) {
        s.input();
        EXPECT_TRUE(s.seen()) << s.name;
    }
}

// The game goes on asking for R whatever the player has chosen; a rebound key is translated on its
// way in. Pressing T must therefore show up as R and not as T, while the real R shows up as
// nothing.
TEST_F(InputRouterTest, AReboundKeyActsAndTheOldOneNoLonger) {
    game::ControlBindings::startCapture(Action::Reload, 0);
    key(SDLK_t); // the next key pressed is the binding
    // Let go of T, so that the later press counts as a new one and getKeyDown can report it.
    key(SDLK_t, false);
    EXPECT_EQ(game::ControlBindings::binding(Action::Reload, 0), "T");
    key(SDLK_r);
    EXPECT_FALSE(input().getKey(engine::KeyCode::R)) << "R reloads no more";
    key(SDLK_r, false);
    key(SDLK_t);
    EXPECT_TRUE(input().getKeyDown(engine::KeyCode::R)) << "T reloads";
    EXPECT_FALSE(input().getKey(engine::KeyCode::T));
    key(SDLK_t, false);

    game::ControlBindings::startCapture(Action::SwitchRifle, 1);
    key(SDLK_t); // taken by reload: refused, and the capture goes on
    EXPECT_NE(game::ControlBindings::message().find("already used for Reload"), std::string::npos);
    EXPECT_TRUE(game::ControlBindings::captureTarget());
    key(SDLK_ESCAPE); // cancels
    EXPECT_FALSE(game::ControlBindings::captureTarget());
    EXPECT_FALSE(input().getKeyDown(engine::KeyCode::Escape)) << "the cancelling Escape goes back nowhere";
    // The bindings are static and outlive this test, so the defaults are put back for tests that
    // run later in the same process.
    game::ControlBindings::reset();
    EXPECT_EQ(game::ControlBindings::binding(Action::Reload, 0), "R");
}

} // namespace
