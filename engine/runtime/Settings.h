#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Build settings: addresses, service ids and similar values that are configuration, not code.
// Read from content/settings.json; unknown keys read as the given default.
class Settings {
public:
    std::string get(std::string_view key, std::string_view fallback = {}) const;
    void set(std::string key, std::string value);
    // Merges a JSON object of string values; returns false (and logs why) on a bad file.
    bool loadFile(const std::string& path);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace engine
