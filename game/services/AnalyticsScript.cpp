/*
 * Forwards named game events to whichever analytics service is current at the moment of the call.
 * The static recorders find the controller through the instance and quietly return when there is
 * none, so callers need no check of their own.
 */
#include "game/services/AnalyticsScript.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace game {

void AnalyticsScript::Awake() {
    instance = this;
    engine::dontDestroyOnLoad(&gameObject());
}

void AnalyticsScript::Event(const std::string& name, const kits::AnalyticsParameters& parameters) {
    if (kits::AnalyticsService* s = kits::AnalyticsService::current()) s->record("v35 " + name, parameters);
}

void AnalyticsScript::Event(const std::string&) {}

void AnalyticsScript::RecordLevelEvent(const std::string& name, int levelNumber, bool spaceBeforeNumber) {
    AnalyticsScript* analytics = instance.get();
    if (!analytics) return;
    const std::string n = std::to_string(levelNumber);
    analytics->Event(name, {{"level_index", n}});
    // Name "Win" and level 3 make "Win 3", or "Win3" without the space.
    analytics->Event(name + (spaceBeforeNumber ? " " : "") + n);
}

void AnalyticsScript::RecordModeEvent(const std::string& name, int mode) {
    AnalyticsScript* analytics = instance.get();
    if (!analytics) return;
    analytics->Event(name, {{"", std::to_string(mode)}});
    analytics->Event(name);
}

LONGSHOT_COMPONENT(AnalyticsScript) {}

} // namespace game
