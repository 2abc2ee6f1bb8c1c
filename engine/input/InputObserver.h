#pragma once

#include "engine/core/Value.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"

#include <string_view>

namespace engine {

class Selectable;

// Hears the input that reaches the game from outside its frames: a front end, a script, the
// automatic player. Feeds made while a frame runs (the game pressing its own virtual buttons) or
// while an outer control operation runs (a button whose click moves a slider) are the game's own
// doing and are not reported, so what is heard is exactly what a recording must play back.
class InputObserver {
public:
    virtual ~InputObserver() = default;

    virtual void axisSet(std::string_view name, float value) = 0;
    virtual void axisDelta(std::string_view name, float delta) = 0;
    virtual void button(std::string_view name, bool down) = 0;
    virtual void key(KeyCode key, bool down) = 0;
    virtual void releasedAll() = 0;
    // The front end saw the player take up another device (the interface follows it).
    virtual void deviceChanged(InputDevice device) = 0;
    // An interface control operated by the player: its operation as content names it ("Click",
    // "SetValue", "SetText", "EndEdit") with the argument that reproduces it.
    virtual void control(Selectable& control, std::string_view operation, const Value& argument) = 0;
};

} // namespace engine
