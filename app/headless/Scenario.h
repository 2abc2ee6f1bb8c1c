#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

// A scenario script: timed steps that drive a headless run and check what it shows.
// The format is described in docs/scenario-scripts.md.
struct ScenarioStep {
    enum class When { GameTime, RealTime, Frame, AfterFrames };
    enum class Action {
        Press,
        Hold,
        Release,
        Axis,
        Call,
        SetPref,
        ExpectActive,
        ExpectInactive,
        ExpectText,
        ExpectPref,
        ExpectTimeScale,
        ExpectScene,
        ExpectLog,
        Quit
    };
    int line = 0;
    std::string source; // the script line as written
    When when = When::GameTime;
    double at = 0; // seconds, or frame number
    Action action = Action::Quit;
    std::vector<std::string> words; // action operands
    engine::Value argument;         // Call: typed argument; Axis/ExpectTimeScale: float
    std::string prefType;           // SetPref/ExpectPref: int, float or string
};

struct Scenario {
    std::vector<ScenarioStep> steps;
};

struct ScenarioParse {
    Scenario scenario;
    std::vector<std::string> errors; // "line N: message"
};

ScenarioParse parseScenario(const std::string& text);
// Reads and parses a script file, printing every problem to stderr; false when it cannot be used.
bool loadScenarioFile(const std::string& path, Scenario& out);
std::optional<std::string> readFile(const std::string& path);

// Plays a parsed scenario against the current engine, step by step as their times come.
class ScenarioRunner {
public:
    explicit ScenarioRunner(Scenario scenario);

    // Runs every step that is due now. Returns the report of the first failed check or step.
    std::optional<std::string> runDue();
    bool done() const { return next_ >= scenario_.steps.size(); }
    // "line N: ..." of the next step to run; empty when done.
    std::string nextStepText() const;
    bool quitRequested() const { return quit_; }

private:
    bool due(const ScenarioStep& step) const;
    std::optional<std::string> run(const ScenarioStep& step);

    Scenario scenario_;
    std::size_t next_ = 0;
    std::uint64_t lastStepFrame_ = 0;
    bool quit_ = false;
};

} // namespace app
