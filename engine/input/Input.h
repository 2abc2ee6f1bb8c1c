/*
 * Lets code read and feed input without holding an engine reference. Each static call fetches the
 * VirtualInput through source() and forwards to it, so this class has no state of its own and
 * readers and feeders meet in the same object.
 */
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/VirtualInput.h"

#include <string_view>

namespace engine {

// Static facade over the current engine's input, read by controllers and fed by scripts.
class Input {
public:
    // The result belongs to the engine current at the time of the call; fetch it again rather than
    // keep it.
    static VirtualInput& source();

    static float getAxis(std::string_view name) { return source().getAxis(name); }
    static bool getButton(std::string_view name) { return source().getButton(name); }
    static bool getButtonDown(std::string_view name) { return source().getButtonDown(name); }
    static bool getButtonUp(std::string_view name) { return source().getButtonUp(name); }
    static bool getKey(KeyCode key) { return source().getKey(key); }
    static bool getKeyDown(KeyCode key) { return source().getKeyDown(key); }
    static bool getKeyUp(KeyCode key) { return source().getKeyUp(key); }

    static InputDevice device() { return source().device(); }
    static void consumeKeyDown(KeyCode key) { source().consumeKeyDown(key); }

    // From here on the calls feed the input that the getters above read.
    static void setAxis(std::string_view name, float value) { source().setAxis(name, value); }
    static void addAxisDelta(std::string_view name, float delta) { source().addAxisDelta(name, delta); }
    static void pressButton(std::string_view name) { source().pressButton(name); }
    static void releaseButton(std::string_view name) { source().releaseButton(name); }
    static void pressKey(KeyCode key) { source().pressKey(key); }
    static void releaseKey(KeyCode key) { source().releaseKey(key); }
};

} // namespace engine
