#pragma once

#include "app/scenario/ScenarioScript.h"
#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Plays a parsed scenario against the current engine, each step as its time comes, between
// frames. Both front ends drive it through RunLoop.
class ScenarioRunner {
public:
    explicit ScenarioRunner(Scenario scenario);

    // Wraps the audio device so the sounds played can be checked (`expect sound`).
    std::unique_ptr<engine::AudioBackend> recordSounds(std::unique_ptr<engine::AudioBackend> device);

    // Runs every step that is due now. Returns the report of the first failed step.
    std::optional<std::string> runDue();
    bool done() const { return next_ >= scenario_.steps.size(); }
    // "line N (...)" of the next step to run; empty when done.
    std::string nextStepText() const;
    bool quitRequested() const { return quit_; }
    // The script has sent the game to the background (`background`, until `foreground`).
    bool backgrounded() const { return backgrounded_; }

    // For the actions.
    void requestQuit() { quit_ = true; }
    void setBackgrounded(bool on) { backgrounded_ = on; }
    std::size_t soundsPlayed(std::string_view clip) const;
    // Log lines so far that contain `text` (a text of one of the script's log checks).
    std::size_t logLinesWith(std::string_view text) const;
    // A state check watched from the start of the run (expect never / count): whether it has
    // held so far, and how many times it began to hold. Observed once more now.
    struct Watch {
        bool holding = false;
        long long began = 0;
        std::uint64_t firstFrame = 0;
        double firstGameTime = 0;
    };
    const Watch& watch(const ScenarioStep& step);
    // Real seconds the current step has been waiting (wait until).
    double waitedSeconds() const;

private:
    bool due(const ScenarioStep& step) const;
    void observeWatches();
    std::optional<std::string> stalled(const ScenarioStep& step);

    Scenario scenario_;
    std::size_t next_ = 0;
    bool started_ = false; // the next step is due and running (waiting)
    double startedReal_ = 0;
    std::uint64_t lastStepFrame_ = 0;
    bool quit_ = false;
    bool backgrounded_ = false;
    std::map<const ScenarioStep*, Watch> watches_;
    void absorbLog() const;

    // What the checks count, kept as counts so a long run holds no history: plays per clip path
    // and name, and lines per text a log check looks for (the captured lines are dropped).
    std::shared_ptr<std::map<std::string, std::size_t, std::less<>>> sounds_;
    mutable std::map<std::string, std::size_t, std::less<>> logLines_;
    // Progress of game time while the next step waits on it.
    struct Stall {
        std::size_t step = 0;
        std::uint64_t frame = 0;
        double gameTime = 0;
    };
    std::optional<Stall> stall_;
};

} // namespace app
