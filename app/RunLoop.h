#pragma once

#include "app/CommandLine.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/runtime/Engine.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// The frame loop both front ends share: the script steps played between frames, when a run ends
// (--frames, --seconds, a quit request, the script's end or its failure) and what the run exits
// with. The front end steps the frames itself:
//
//     RunLoop loop(options, game, script.get());
//     while (loop.next()) { ...one frame... }
//     return loop.finish();
class RunLoop {
public:
    enum class Front { Headless, Desktop };

    // Made as soon as the engine exists, before the first scene loads.
    RunLoop(const Options& options, engine::Engine& game, ScenarioRunner* script, Front front);

    // Before each frame: plays the steps now due. False once the run is over.
    bool next();
    // The front end's own reason to end the run (the window was closed).
    void stop() { stopped_ = true; }
    // Prints how the run ended and returns the exit status: 1 when the script failed or stopped
    // before its end, else 0.
    int finish();

private:
    bool limitReached() const;

    const Options& options_;
    engine::Engine& game_;
    ScenarioRunner* script_;
    Front front_;
    double seconds_; // of game time
    double realCap_; // of real time: a world frozen at time scale 0 never reaches `seconds_`
    bool stopped_ = false;
    std::optional<std::string> failure_;
};

// The script of --script, parsed before anything runs; null without one. `ok` turns false (the
// problems printed) when the file cannot be read or has malformed lines: the run exits with 2.
std::unique_ptr<ScenarioRunner> loadScript(const Options& options, bool& ok);

} // namespace app
