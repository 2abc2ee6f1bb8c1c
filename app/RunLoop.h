#pragma once

#include "app/CommandLine.h"
#include "app/InputSource.h"
#include "app/replay/InputRecorder.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/runtime/Engine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The frame loop both front ends share: the script steps and the input sources (the automatic
// player) played between frames, the recording of the run, when a run ends (--frames, --seconds, a
// quit request, the script's end or its failure, a source that is done) and what the run exits
// with. The front end times the frames itself:
//
//     RunLoop loop(options, game, script.get());
//     while (loop.next()) { ...input...; loop.tick(realDelta); ...drawing... }
//     return loop.finish();
class RunLoop {
public:
    enum class Front { Headless, Desktop };

    // Made as soon as the engine exists, before the first scene loads.
    RunLoop(const Options& options, engine::Engine& game, ScenarioRunner* script, Front front);

    // Played before every frame after the script's steps, from the next frame on; the source
    // outlives the loop. A run with a source is open-ended (unless --seconds says otherwise).
    void addInput(InputSource& source);
    // Records the run (--record) from now on: call it before the first scene starts, with its
    // build index. False, and the reason printed, when the file cannot be written.
    bool record(const std::string& path, int firstScene);

    // Before each frame: plays the steps now due and the sources. False once the run is over.
    bool next();
    // One frame of `realDelta` seconds of real time, recorded when the run is.
    void tick(double realDelta);
    // The front end's own reason to end the run (the window was closed).
    void stop() { stopped_ = true; }
    // Ends the recording, prints how the run ended (unless `summary` is false) and returns the exit
    // status: 1 when the script failed or stopped before its end, else 0.
    int finish(bool summary = true);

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
    std::vector<InputSource*> sources_;
    std::unique_ptr<InputRecorder> recorder_;
};

// The script of --script, parsed before anything runs; null without one. `ok` turns false (the
// problems printed) when the file cannot be read or has malformed lines: the run exits with 2.
std::unique_ptr<ScenarioRunner> loadScript(const Options& options, bool& ok);

} // namespace app
