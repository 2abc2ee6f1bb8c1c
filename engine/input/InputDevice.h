#pragma once

namespace engine {

// What the player is playing with, as the front end last saw it: the interface shows the controls
// and prompts of that device.
enum class InputDevice { KeyboardMouse, Touch, Gamepad };

} // namespace engine
