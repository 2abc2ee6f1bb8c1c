/*
 * Keeps settings as text in one map and converts them to numbers or on/off values at each read.
 * loadFile and set write the same map, so the later write wins for a shared key, and the readers
 * return the caller's default when a key is absent.
 */
#include "engine/runtime/Settings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

std::string Settings::get(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it != values_.end() ? it->second : std::string(fallback);
}

double Settings::number(std::string_view key, double fallback, double min, double max) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& text = it->second;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod must stop exactly at the end of the text, so "12ms" is refused. Empty text would pass
    // that comparison, hence its own test.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
        log::warn("setting '{}' = '{}' is not a number; using {}", key, text, fallback);
        return fallback;
    }
    // Only a parsed value is clamped, and min must not exceed max; the fallback is returned as
    // given.
    return std::clamp(value, min, max);
}

bool Settings::enabled(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    std::string v = it->second;
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return !(v == "off" || v == "false" || v == "0" || v == "no");
}

void Settings::set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

bool Settings::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        log::warn("settings file {} not found; using built-in defaults", path);
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    // With exceptions turned off, a syntax error comes back as a discarded value.
    if (doc.is_discarded() || !doc.is_object()) {
        log::error("settings file {} is not a JSON object; using built-in defaults", path);
        return false;
    }
    for (auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            log::error("settings file {}: value of '{}' must be a string", path, key);
            // One bad value is skipped; the rest still load and the result stays true.
            continue;
        }
        values_[key] = value.get<std::string>();
    }
    return true;
}

} // namespace engine
