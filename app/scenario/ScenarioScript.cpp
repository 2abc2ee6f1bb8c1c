/*
 * Turns script text into timed steps, one to a line: the leading words fix the timing, the next
 * word picks the action, and the rest go to that action's own parser. A bad line is noted and
 * parsing goes on, so one pass reports the problems of the whole script. Loading hands over a
 * scenario only when no line failed.
 */
#include "app/scenario/ScenarioScript.h"

#include "app/scenario/ScenarioActions.h"
#include "app/scenario/ScenarioWords.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {

namespace {

using Step = ScenarioStep;

// "at 2.5", "at real 2.5", "frame 90", "after 3 frames": sets the step's timing and returns the
// number of words it took, 0 on an error.
std::size_t parseWhen(const std::vector<std::string>& w, Step& step, std::string& error) {
    double t = 0;
    long long n = 0;
    // 'at real' with nothing after it falls through to the game time branch, where 'real' fails as
    // a number and the line is refused.
    if (w[0] == "at" && w.size() > 2 && w[1] == "real") {
        if (!toDouble(w[2], t) || t < 0) return error = "expected seconds after 'at real'", 0;
        step.when = Step::When::RealTime, step.at = t;
        return 3;
    }
    if (w[0] == "at") {
        if (w.size() < 2 || !toDouble(w[1], t) || t < 0) return error = "expected seconds of game time after 'at'", 0;
        step.when = Step::When::GameTime, step.at = t;
        return 2;
    }
    if (w[0] == "frame") {
        if (w.size() < 2 || !toCount(w[1], n)) return error = "expected a frame number after 'frame'", 0;
        step.when = Step::When::Frame, step.at = static_cast<double>(n);
        return 2;
    }
    if (w[0] == "after") {
        if (w.size() < 3 || !toCount(w[1], n) || (w[2] != "frames" && w[2] != "frame"))
            return error = "expected 'after N frames'", 0;
        step.when = Step::When::AfterFrames, step.at = static_cast<double>(n);
        return 3;
    }
    return error = "a step starts with 'at SECONDS', 'at real SECONDS', 'frame N' or 'after N frames'", 0;
}

// False with an empty error means a blank or comment line, which parseScenario skips silently; a
// real problem sets error.
bool parseLine(const std::string& line, int number, Step& step, std::string& error) {
    std::vector<std::string> w;
    if (!tokenize(line, w, error) || w.empty()) return false;
    step.line = number;
    step.source = line;
    const std::size_t taken = parseWhen(w, step, error);
    if (taken == 0) return false;
    // 'at 2.5' alone takes 2 of 2 words, and w[taken] below would then lie past the end.
    if (taken >= w.size()) return error = "missing action (one of " + actionNames() + ")", false;
    step.action = findAction(w[taken]);
    if (!step.action) return error = "unknown action '" + w[taken] + "' (one of " + actionNames() + ")", false;
    // The parser gets a list it may change: parseAim, for one, cuts a trailing timeout off it.
    std::vector<std::string> operands(w.begin() + static_cast<long>(taken) + 1, w.end());
    return step.action->parse(operands, step, error);
}

} // namespace

ScenarioParse parseScenario(const std::string& text) {
    ScenarioParse result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the reported numbers match the file.
        ++number;
        Step step;
        std::string error;
        if (parseLine(line, number, step, error))
            result.scenario.steps.push_back(std::move(step));
        else if (!error.empty())
            result.errors.push_back("line " + std::to_string(number) + ": " + error + "\n    " + line);
    }
    return result;
}

bool loadScenarioFile(const std::string& path, Scenario& out) {
    std::error_code ec;
    // readFile would refuse a folder as well; testing for it here gives a clearer message. The
    // error code keeps a failed lookup from throwing.
    if (std::filesystem::is_directory(path, ec)) {
        std::fprintf(stderr, "longshot: script %s is a folder, not a script file\n", path.c_str());
        return false;
    }
    auto text = readFile(path);
    if (!text) {
        std::fprintf(stderr, "longshot: cannot read script %s\n", path.c_str());
        return false;
    }
    ScenarioParse parsed = parseScenario(*text);
    for (const auto& e : parsed.errors) std::fprintf(stderr, "%s: %s\n", path.c_str(), e.c_str());
    if (!parsed.errors.empty()) return false;
    // out is written only here, so the caller's scenario is untouched when loading fails.
    out = std::move(parsed.scenario);
    return true;
}

std::optional<std::string> readFile(const std::string& path) {
    // A folder opens as an empty stream and a device may never end: only plain files are scripts.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    // Binary mode may leave carriage returns in the text; tokenize treats them as blanks.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace app
