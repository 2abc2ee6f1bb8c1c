#include "engine/render/RenderSettings.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace engine {

RenderSettings* RenderSettings::current() {
    for (RenderSettings* s : findObjectsOfType<RenderSettings>())
        if (s->enabled()) return s;
    return nullptr;
}

LONGSHOT_COMPONENT(RenderSettings) {
    type.field("fog", &RenderSettings::fog)
        .field("fogColor", &RenderSettings::fogColor)
        .field("fogStartDistance", &RenderSettings::fogStartDistance)
        .field("fogEndDistance", &RenderSettings::fogEndDistance)
        .field("skyTopColor", &RenderSettings::skyTopColor)
        .field("skyHorizonColor", &RenderSettings::skyHorizonColor)
        .field("skyGroundColor", &RenderSettings::skyGroundColor);
}

} // namespace engine
