#pragma once

#include "kits/analytics/AnalyticsService.h"

#include <cstdint>
#include <string>

namespace kits {

// Appends one JSON object per event to a file: {"event": name, "parameters": {...}, "time": UTC}.
// The file never grows past `maxBytes`: the line that would take it over moves it to
// "<path>.1" (replacing the older one) and starts it afresh, so the two together stay under
// twice the cap. A file that cannot be written costs one warning and the event.
class JsonLinesAnalytics final : public AnalyticsService {
public:
    JsonLinesAnalytics(std::string path, std::uintmax_t maxBytes);

    void record(const std::string& name, const AnalyticsParameters& parameters) override;

    const std::string& path() const { return path_; }
    static std::string rotatedPath(const std::string& path) { return path + ".1"; }

private:
    void rotateFor(std::uintmax_t lineBytes);

    std::string path_;
    std::uintmax_t maxBytes_;
    bool warned_ = false;
};

} // namespace kits
