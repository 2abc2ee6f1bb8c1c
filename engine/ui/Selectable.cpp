/*
 * Registers the two flags that controls built on this base share through reflection.
 */
#include "engine/ui/Selectable.h"

#include "engine/reflect/Registry.h"

namespace engine {

LONGSHOT_COMPONENT(Selectable) {
    type.field("interactable", &Selectable::interactable);
    type.field("primary", &Selectable::primary);
}

} // namespace engine
