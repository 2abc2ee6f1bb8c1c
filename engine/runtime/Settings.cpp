#include "engine/runtime/Settings.h"

#include "engine/core/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

std::string Settings::get(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it != values_.end() ? it->second : std::string(fallback);
}

void Settings::set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

bool Settings::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        log::warn("settings file {} not found; using built-in defaults", path);
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log::error("settings file {} is not a JSON object; using built-in defaults", path);
        return false;
    }
    for (auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            log::error("settings file {}: value of '{}' must be a string", path, key);
            continue;
        }
        values_[key] = value.get<std::string>();
    }
    return true;
}

} // namespace engine
