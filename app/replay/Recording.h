#pragma once

#include "engine/core/Value.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/PreferenceStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// One piece of input that reached the game between two frames.
struct InputEvent {
    enum class Kind { Axis, Drag, Button, Key, ReleaseAll, Control, Pause, Screen, Device };
    Kind kind = Kind::Axis;
    std::string name;   // axis or button name; Control: the object's path
    float value = 0.0f; // Axis, Drag
    bool down = false;  // Button, Key; Pause: paused
    engine::KeyCode key = engine::KeyCode::None;
    std::string component; // Control: the control's type ("Button", "Slider" ...)
    std::string operation; // Control: "Click", "SetValue" ...
    engine::Value argument;
    int width = 0, height = 0; // Screen
    engine::InputDevice device = engine::InputDevice::KeyboardMouse;
};

// One frame: the input fed before it and its real length.
struct RecordedFrame {
    double delta = 0.0;
    std::vector<InputEvent> input;
};

// What the game looked like after a frame, once per second of game time.
struct StateCheck {
    struct Body {
        std::string name;
        int hp = 0;
        float x = 0, y = 0, z = 0;
    };
    std::uint64_t frame = 0;
    double gameTime = 0.0;
    float timeScale = 1.0f;
    std::string scene;
    std::uint64_t transforms = 0;                        // every object's place, in creation order
    std::uint64_t health = 0;                            // the characters' and the player's health
    std::uint64_t profile = 0;                           // every profile value
    std::vector<Body> bodies;                            // the characters (and the player's view), readable
    std::vector<engine::PreferenceEntry> profileChanges; // since the last check (the first: all of it)
};

// A recorded run: how it started and every frame's input, with the state checks to hold it to.
struct Recording {
    std::uint32_t seed = 0;
    std::string content; // hash of the content tree it was played on
    std::string build;   // compiler and build of the game that recorded it
    int startScene = 0;  // build index
    std::vector<engine::PreferenceEntry> profile;
    std::vector<std::pair<std::string, std::string>> settings; // the build settings it ran with
    std::vector<RecordedFrame> frames;
    std::vector<StateCheck> checks; // in frame order
};

// The text form, one line per item; see docs/recording-format.md.
std::string formatHeader(const Recording& header);
std::string formatEvent(const InputEvent& event);
std::string formatFrames(long count, double delta);
std::string formatCheck(const StateCheck& check);

// Reads a recording; on failure `error` says which line and why.
std::optional<Recording> parseRecording(const std::string& text, std::string& error);

} // namespace app
