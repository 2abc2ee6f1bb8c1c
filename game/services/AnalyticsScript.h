#pragma once

#include "engine/core/Component.h"
#include "engine/runtime/Providers.h"
#include "kits/analytics/AnalyticsService.h"

#include <string>

namespace game {

// The analytics controller: forwards named custom events, each name prefixed with "v35 ", to the
// running engine's analytics service (kits::AnalyticsService; none installed: nothing is recorded).
// The newest controller is the instance; it survives scene loads.
class AnalyticsScript : public engine::Component {
public:
    static inline engine::Instance<AnalyticsScript> instance;

    void Awake() override;

    void Event(const std::string& name, const kits::AnalyticsParameters& parameters);
    // The second channel; it records nothing.
    void Event(const std::string& name);

    // The two shapes of the game's mission events, recorded through the instance when there is
    // one: a story level's (parameter "level_index" = n, then the name-only event with n after
    // the name, a space between when asked) and a mode's (parameter "" = the mode code).
    static void RecordLevelEvent(const std::string& name, int levelNumber, bool spaceBeforeNumber);
    static void RecordModeEvent(const std::string& name, int mode);
};

} // namespace game
