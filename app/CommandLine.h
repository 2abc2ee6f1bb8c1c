#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace app {

// A profile value set before the first scene loads: --pref KEY=TYPE:VALUE.
struct PrefSetting {
    std::string key;
    std::variant<int, float, std::string> value;
};

struct Options {
    enum class Mode { Auto, Headless, Desktop, Validate, Help };
    Mode mode = Mode::Auto;
    std::optional<long> frames;    // stop after this many frames
    std::optional<double> seconds; // stop after this much game time
    std::uint32_t seed = 0;
    std::optional<std::string> profile;                        // profile database path
    std::optional<std::string> script;                         // headless scenario script
    std::optional<std::string> scene;                          // start this gameplay scene directly
    std::optional<int> level;                                  // one-based level of that scene's campaign
    std::vector<PrefSetting> prefs;                            // written in order, after --scene's own writes
    std::vector<std::pair<std::string, std::string>> settings; // --setting KEY=VALUE over content/settings.json
    std::optional<std::string> autoplay;                       // "win" or "lose": the automatic player plays for it
    bool allLevels = false;                                    // --all: the automatic player plays every shipped level
    std::optional<std::string> record;                         // write a recording of the run here
    std::optional<std::string> replay;                         // play this recording back headless and check it
    std::vector<std::string> paths;                            // validate: documents to check
    // Desktop front end.
    bool fullscreen = false;
    bool touch = false;                    // on-screen touch controls even without a touch device
    std::optional<std::string> screenshot; // PNG written after `frames` frames, then quit
    bool stats = false;                    // frame-time figures at exit
    long statsSkip = 0;                    // frames at the start left out of them
};

struct ParsedCommandLine {
    Options options;
    std::string error; // non-empty: one line saying what is wrong
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usage();

} // namespace app
