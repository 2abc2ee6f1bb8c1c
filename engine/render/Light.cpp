#include "engine/render/Light.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace engine {

Light* Light::main() {
    for (Light* l : findObjectsOfType<Light>())
        if (l->enabled()) return l;
    return nullptr;
}

LONGSHOT_COMPONENT(Light) {
    type.field("color", &Light::color).field("intensity", &Light::intensity).field("ambientColor", &Light::ambientColor);
}

} // namespace engine
