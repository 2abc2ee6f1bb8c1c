/*
 * Registers the colour, the raycast flag and an op on the enabled flag that decides whether a
 * graphic shows.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/Registry.h"

namespace engine {

LONGSHOT_COMPONENT(Graphic) {
    type.field("color", &Graphic::color)
        .field("raycastTarget", &Graphic::raycastTarget)
        .op("SetEnabled", static_cast<void (Graphic::*)(bool)>(&Graphic::setEnabled));
}

} // namespace engine
