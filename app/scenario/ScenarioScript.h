#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScenarioAction;
struct ScenarioCheckKind;

// What one check looks at and what it expects (docs/scenario-scripts.md).
struct ScenarioCheck {
    const ScenarioCheckKind* kind = nullptr;
    std::vector<std::string> words; // operands, unquoted
    engine::Value expected;         // the typed value where the check compares one
    double tolerance = 0;           // numbers: how far off still counts as equal
};

// A timed step of a scenario script: when it comes due, and the action it runs then.
struct ScenarioStep {
    enum class When { GameTime, RealTime, Frame, AfterFrames };
    // How a check is judged: now, over the run so far (never, a count), or waited for.
    enum class Over { Now, Never, Count, Until };

    int line = 0;
    std::string source; // the script line as written
    When when = When::GameTime;
    double at = 0; // seconds, or frame number
    const ScenarioAction* action = nullptr;
    std::vector<std::string> words; // operands of the action, unquoted
    engine::Value argument;         // typed operand: a call's argument, a number to set
    ScenarioCheck check;            // expect, wait
    Over over = Over::Now;
    long long count = 0;  // Over::Count
    double timeout = 10;  // Over::Until: seconds of real time
    std::string prefType; // pref: int, float or string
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

} // namespace app
