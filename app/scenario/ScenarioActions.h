#pragma once

#include "app/scenario/ScenarioScript.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class ScenarioRunner;

// What running a step came to. A step that waits (wait until) runs again next frame.
struct StepOutcome {
    enum class State { Done, Waiting, Failed };
    State state = State::Done;
    std::string failure;

    static StepOutcome done() { return {}; }
    static StepOutcome waiting() { return {State::Waiting, {}}; }
    static StepOutcome failed(std::string why) { return {State::Failed, std::move(why)}; }
};

// One action of the script language: its grammar and its behaviour, side by side. `parse` takes
// the words after the action's name and fills the step; `run` plays it against the running game.
struct ScenarioAction {
    const char* name;
    const char* grammar;
    bool (*parse)(std::vector<std::string>& operands, ScenarioStep& step, std::string& error);
    StepOutcome (*run)(const ScenarioStep& step, ScenarioRunner& runner);
};

// What a check found: whether it holds, and what the game shows when it does not.
struct Observation {
    bool holds = false;
    std::string found;
};

// One check of `expect` and `wait until`. A state check (active, text, field ...) is observed now;
// an event check (log, sound) counts what happened so far.
struct ScenarioCheckKind {
    const char* name;
    const char* grammar;
    bool (*parse)(std::vector<std::string>& operands, ScenarioCheck& check, std::string& error);
    Observation (*observe)(const ScenarioCheck& check, const ScenarioRunner& runner);     // state checks
    std::size_t (*occurrences)(const ScenarioCheck& check, const ScenarioRunner& runner); // event checks
};

const ScenarioAction* findAction(std::string_view name);
std::string actionNames(); // "press, hold, ..." for messages
const ScenarioCheckKind* findCheck(std::string_view name);
std::string checkNames();

// "expected ..." for a check that did not hold now.
std::string describeExpectation(const ScenarioCheck& check);

} // namespace app
