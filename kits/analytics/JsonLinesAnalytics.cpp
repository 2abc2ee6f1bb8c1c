#include "kits/analytics/JsonLinesAnalytics.h"

#include "engine/core/Log.h"

#include <chrono>
#include <filesystem>
#include <fmt/chrono.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace kits {

namespace fs = std::filesystem;

JsonLinesAnalytics::JsonLinesAnalytics(std::string path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

void JsonLinesAnalytics::record(const std::string& name, const AnalyticsParameters& parameters) {
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    nlohmann::json line{{"event", name}, {"parameters", parameters}, {"time", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now)}};
    // Names and values come from the game, but a stray byte must not make the whole file unreadable.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::error_code ec;
    fs::create_directories(fs::path(path_).parent_path(), ec);
    rotateFor(text.size());
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (out << text << std::flush) return;
    if (!warned_) engine::log::warn("analytics: cannot write {}; events are not recorded", path_);
    warned_ = true;
}

void JsonLinesAnalytics::rotateFor(std::uintmax_t lineBytes) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path_, ec);
    if (ec || size == 0 || size + lineBytes <= maxBytes_) return;
    fs::rename(path_, rotatedPath(path_), ec);
    if (ec) {
        // Not movable (a folder in the way of the old file, say): start the file over rather than grow it.
        engine::log::warn("analytics: cannot rotate {} ({}); starting it over", path_, ec.message());
        fs::resize_file(path_, 0, ec);
    }
}

} // namespace kits
