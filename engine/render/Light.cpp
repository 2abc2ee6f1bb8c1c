#include "engine/render/Light.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace engine {

Light* Light::main() {
    const std::vector<Light*> all = findObjectsOfType<Light>();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->enabled()) return *it;
    return nullptr;
}

LONGSHOT_COMPONENT(Light) {
    type.field("color", &Light::color).field("intensity", &Light::intensity).field("ambientColor", &Light::ambientColor);
}

} // namespace engine
