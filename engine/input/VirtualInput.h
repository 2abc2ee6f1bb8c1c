#pragma once

#include "engine/core/Value.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputObserver.h"
#include "engine/input/KeyCode.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The input the game reads: named axes, named buttons and keys, fed by the on-screen touch
// controls, the desktop front end or a scenario script. Feeds may arrive at any time between
// frames; beginFrame() turns them into this frame's state, so every reader in a frame sees the
// same values and a tap shorter than a frame is still seen for one frame.
class VirtualInput {
public:
    static constexpr std::string_view kMouseX = "Mouse X";
    static constexpr std::string_view kMouseY = "Mouse Y";
    static constexpr std::string_view kHorizontal = "Horizontal";
    static constexpr std::string_view kVertical = "Vertical";
    static constexpr std::string_view kScrollWheel = "Mouse ScrollWheel";
    static constexpr std::string_view kFire1 = "Fire1";
    static constexpr std::string_view kJump = "Jump";

    // Unknown names read as 0 / not pressed.
    float getAxis(std::string_view name) const;
    bool getButton(std::string_view name) const;     // held this frame
    bool getButtonDown(std::string_view name) const; // pressed since the last frame
    bool getButtonUp(std::string_view name) const;   // released since the last frame
    bool getKey(KeyCode key) const;
    bool getKeyDown(KeyCode key) const;
    bool getKeyUp(KeyCode key) const;

    // An axis value that holds until it is set again (a joystick, a slider).
    void setAxis(std::string_view name, float value);
    // A movement that counts for the next frame only (a drag or a wheel step); deltas add up.
    void addAxisDelta(std::string_view name, float delta);
    void pressButton(std::string_view name);
    void releaseButton(std::string_view name);
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    // Releases every button and key and zeroes every axis (focus lost, scene reset).
    void releaseAll();
    // The key's press this frame has been acted on (Escape closed a screen): later readers this
    // frame do not see it go down.
    void consumeKeyDown(KeyCode key);

    InputDevice device() const { return device_; }
    void setDevice(InputDevice device);

    // Start of a frame: feeds since the last frame become this frame's state.
    void beginFrame();

    // Who hears the input fed from outside the frames (a recorder); null for nobody.
    void setObserver(InputObserver* observer) { observer_ = observer; }
    InputObserver* observer() const { return observer_; }
    // Set by the engine while a frame runs: feeds made then are the game's own.
    void setInFrame(bool inFrame) { inFrame_ = inFrame; }

    // Held while an interface control carries out a player's operation on the current engine:
    // reports the operation when it comes from outside the frames, and keeps quiet the feeds and
    // control operations it causes in turn.
    class ControlScope {
    public:
        ControlScope(Selectable& control, std::string_view operation, const Value& argument = {});
        ~ControlScope();
        ControlScope(const ControlScope&) = delete;
        ControlScope& operator=(const ControlScope&) = delete;

    private:
        VirtualInput* input_ = nullptr;
    };

private:
    struct Control {
        bool down = false;     // physical state, as last fed
        bool pressed = false;  // went down since the last frame
        bool released = false; // went up since the last frame
        bool held = false;     // this frame's state
        bool frameDown = false;
        bool frameUp = false;
        void press();
        void release();
        void begin();
    };
    struct Axis {
        float value = 0;
        float pendingDelta = 0;
        float frameDelta = 0;
    };

    const Control* findButton(std::string_view name) const;
    InputObserver* listener() const { return observer_ && !inFrame_ && controlDepth_ == 0 ? observer_ : nullptr; }
    const Control& key(KeyCode k) const { return keys_[static_cast<std::size_t>(k)]; }

    std::map<std::string, Axis, std::less<>> axes_;
    std::map<std::string, Control, std::less<>> buttons_;
    std::array<Control, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    InputDevice device_ = InputDevice::KeyboardMouse;
    InputObserver* observer_ = nullptr;
    bool inFrame_ = false;
    int controlDepth_ = 0;
};

} // namespace engine
