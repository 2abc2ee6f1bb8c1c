/*
 * Registers the Outline component with reflection, exposing its colour as "color".
 */
#include "engine/render/Outline.h"

#include "engine/reflect/Registry.h"

namespace engine {

LONGSHOT_COMPONENT(Outline) { type.field("color", &Outline::color); }

} // namespace engine
