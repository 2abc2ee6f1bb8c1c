#pragma once

#include "engine/core/Component.h"
#include "engine/runtime/Providers.h"

#include <map>
#include <memory>
#include <string>

namespace game {

using AnalyticsParameters = std::map<std::string, std::string>;

// Where custom events end up: a JSON-lines file beside the profile in the game, memory in tests.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void record(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

// Appends one JSON object per line: {"event": name, "parameters": {...}}.
std::unique_ptr<AnalyticsService> makeFileAnalytics(const std::string& path);

// The analytics controller: forwards named custom events, each name prefixed with "v35 ".
// The newest controller is the instance; it survives scene loads.
class AnalyticsScript : public engine::Component {
public:
    static inline engine::Instance<AnalyticsScript> instance;
    // Where events go: the running engine's service (none: events are dropped).
    static void setService(std::unique_ptr<AnalyticsService> service);
    static AnalyticsService* service();

    void Awake() override;

    void Event(const std::string& name, const AnalyticsParameters& parameters);
    // The second channel; it records nothing.
    void Event(const std::string& name);

    // The two shapes of the game's mission events, recorded through the instance when there is
    // one: a story level's (parameter "level_index" = n, then the name-only event with n after
    // the name, a space between when asked) and a mode's (parameter "" = the mode code).
    static void RecordLevelEvent(const std::string& name, int levelNumber, bool spaceBeforeNumber);
    static void RecordModeEvent(const std::string& name, int mode);
};

} // namespace game
