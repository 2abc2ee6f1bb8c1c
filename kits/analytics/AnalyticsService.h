#pragma once

#include <map>
#include <memory>
#include <string>

namespace kits {

using AnalyticsParameters = std::map<std::string, std::string>;

// The analytics service: records named custom events with their parameters. The running engine
// holds the one in use (none: events are dropped).
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void record(const std::string& name, const AnalyticsParameters& parameters) = 0;

    // The running engine's service, or null; `install(nullptr)` turns recording off.
    static void install(std::unique_ptr<AnalyticsService> service);
    static AnalyticsService* current();
};

} // namespace kits
