/*
 * Finds the sun and the point lights by asking for the live objects on every call, so switching a
 * light on or off shows at the next call, and registers the light's fields for content.
 */
#include "engine/render/Light.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace engine {

Light* Light::main() {
    const std::vector<Light*> all = findObjectsOfType<Light>();
    // Searched from the back because the newest enabled sun must win over older ones.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->enabled() && (*it)->type == LightType::Directional) return *it;
    return nullptr;
}

std::vector<Light*> Light::points() {
    std::vector<Light*> out;
    for (Light* l : findObjectsOfType<Light>())
        if (l->enabled() && l->type == LightType::Point) out.push_back(l);
    return out;
}

// The numbers must equal the values of LightType.
[[maybe_unused]] static const bool lightTypeRegistered = registerEnum<LightType>("LightType", {{"Directional", 0}, {"Point", 1}});

LONGSHOT_COMPONENT(Light) {
    // Each range() limits the field just before it, so keep the pairs together when adding fields.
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
