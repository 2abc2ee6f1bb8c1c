/*
 * Looks up the current engine's input anew at each call.
 */
#include "engine/input/Input.h"

#include "engine/runtime/Engine.h"

namespace engine {

VirtualInput& Input::source() { return Engine::current().input(); }

} // namespace engine
