/*
 * Registers the marker component with no fields or operations.
 */
#include "game/opponents/BodyshotDetector.h"

#include "engine/reflect/Registry.h"

namespace game {

LONGSHOT_COMPONENT(BodyshotDetector) {}

} // namespace game
