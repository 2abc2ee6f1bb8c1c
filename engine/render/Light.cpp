#include "engine/render/Light.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace engine {

Light* Light::main() {
    for (Light* l : findObjectsOfType<Light>())
        if (l->enabled() && l->type == LightType::Directional) return l;
    return nullptr;
}

std::vector<Light*> Light::points() {
    std::vector<Light*> out;
    for (Light* l : findObjectsOfType<Light>())
        if (l->enabled() && l->type == LightType::Point) out.push_back(l);
    return out;
}

[[maybe_unused]] static const bool lightTypeRegistered = registerEnum<LightType>("LightType", {{"Directional", 0}, {"Point", 1}});

LONGSHOT_COMPONENT(Light) {
    type.field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .range(0, 100)
        .field("ambientColor", &Light::ambientColor)
        .field("groundColor", &Light::groundColor)
        .field("shadows", &Light::shadows)
        .field("range", &Light::range)
        .range(0, 1000)
        .field("nightOnly", &Light::nightOnly);
}

} // namespace engine
