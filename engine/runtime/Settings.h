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
    // A number setting held within [min, max]: an absent key reads `fallback`; a value that is not
    // a finite number reads `fallback` too, with a warning; one outside the range reads its nearer end.
    double number(std::string_view key, double fallback, double min, double max) const;
    // An on/off setting: "off", "false", "0" and "no" are off, an absent key is `fallback`.
    bool enabled(std::string_view key, bool fallback = true) const;
    void set(std::string key, std::string value);
    // Every value, by key (a recording of the run keeps them).
    const std::map<std::string, std::string, std::less<>>& entries() const { return values_; }
    // Merges a JSON object of string values; returns false (and logs why) on a bad file.
    bool loadFile(const std::string& path);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace engine
