#pragma once

#include "kits/analytics/AnalyticsService.h"

#include <string>
#include <vector>

namespace testsupport {

struct RecordedEvent {
    std::string name;
    kits::AnalyticsParameters parameters;
};

// An analytics service that keeps what it records in a list the test owns.
class MemoryAnalytics final : public kits::AnalyticsService {
public:
    explicit MemoryAnalytics(std::vector<RecordedEvent>& out) : out_(out) {}
    void record(const std::string& name, const kits::AnalyticsParameters& p) override { out_.push_back({name, p}); }

private:
    std::vector<RecordedEvent>& out_;
};

} // namespace testsupport
