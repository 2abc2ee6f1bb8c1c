/*
 * Picks the render settings in force and registers the component's fields, with the two enums they
 * use, in the reflection registry.
 */
#include "engine/render/RenderSettings.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace engine {

RenderSettings* RenderSettings::current() {
    // The search goes through Engine::current(), which aborts when no engine is running.
    const std::vector<RenderSettings*> all = findObjectsOfType<RenderSettings>();
    // Walking from the back, the enabled one latest in the list wins; null means that none is
    // enabled.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->enabled()) return *it;
    return nullptr;
}

// These numbers repeat the enum's values by hand, so both places have to change together.
[[maybe_unused]] static const bool timeOfDayRegistered =
    registerEnum<TimeOfDay>("TimeOfDay", {{"Day", 0}, {"Dusk", 1}, {"Night", 2}});
[[maybe_unused]] static const bool weatherRegistered = registerEnum<Weather>("Weather", {{"Clear", 0}, {"Haze", 1}, {"Rain", 2}});

LONGSHOT_COMPONENT(RenderSettings) {
    type.field("fog", &RenderSettings::fog)
        .field("fogColor", &RenderSettings::fogColor)
        .field("fogStartDistance", &RenderSettings::fogStartDistance)
        .field("fogEndDistance", &RenderSettings::fogEndDistance)
        .field("skyTopColor", &RenderSettings::skyTopColor)
        .field("skyHorizonColor", &RenderSettings::skyHorizonColor)
        .field("skyGroundColor", &RenderSettings::skyGroundColor)
        .field("timeOfDay", &RenderSettings::timeOfDay)
        .field("weather", &RenderSettings::weather);
}

} // namespace engine
