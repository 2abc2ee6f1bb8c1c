/*
 * Keeps the analytics service with the running engine's providers: install hands over ownership
 * or, given null, clears the entry, and current looks it up.
 */
#include "kits/analytics/AnalyticsService.h"

#include "engine/runtime/Engine.h"

namespace kits {

void AnalyticsService::install(std::unique_ptr<AnalyticsService> service) {
    engine::Providers& providers = engine::Engine::current().providers();
    if (service)
        providers.own<AnalyticsService>(std::move(service));
    else
        providers.set<AnalyticsService>(nullptr);
}

AnalyticsService* AnalyticsService::current() { return engine::provider<AnalyticsService>(); }

} // namespace kits
