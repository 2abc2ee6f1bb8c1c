/*
 * Steps run strictly in script order: runDue takes the step at next_, holds until its timing is
 * due, then runs its action on each call until that reports done or failed. Before that, each call
 * counts new log lines and samples the watched checks, so a step can judge what happened earlier
 * as well as what is true now. Sound counts arrive through an audio wrapper that shares its map
 * with the runner.
 */
#include "app/scenario/ScenarioRunner.h"

#include "app/scenario/ScenarioActions.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

#include <fmt/format.h>

namespace app {

namespace {

using Step = ScenarioStep;

// Five seconds of frames in which game time has not moved: the script waits on a clock that
// stands still (time scale 0, or the 1e-7 of a result screen).
constexpr std::uint64_t kStallFrames = 150;
// Progress is measured from the moment the stall was noted, not from frame to frame. At a time
// scale of 1e-7, five seconds add 5e-7 s, which still counts as standing still.
constexpr double kStallProgress = 1e-6;

using Counts = std::map<std::string, std::size_t, std::less<>>;

// Passes every request on to the real device and counts each clip played.
class RecordingAudio final : public engine::AudioBackend {
public:
    RecordingAudio(std::unique_ptr<engine::AudioBackend> device, std::shared_ptr<Counts> sounds)
        : device_(std::move(device)), sounds_(std::move(sounds)) {}

    void play(engine::AudioSourceId source, const engine::AudioClip& clip, const engine::AudioParams& params) override {
        note(clip);
        device_->play(source, clip, params);
    }
    void playOneShot(engine::AudioSourceId source, const engine::AudioClip& clip, const engine::AudioParams& params) override {
        note(clip);
        device_->playOneShot(source, clip, params);
    }
    void stop(engine::AudioSourceId source) override { device_->stop(source); }
    void update(engine::AudioSourceId source, const engine::AudioParams& params) override { device_->update(source, params); }

private:
    void note(const engine::AudioClip& clip) {
        ++(*sounds_)[clip.path];
        // One play adds one under the path and one under the name, so a check may use either; when
        // both are equal it must not count twice.
        if (clip.name != clip.path) ++(*sounds_)[clip.name];
    }

    std::unique_ptr<engine::AudioBackend> device_;
    std::shared_ptr<Counts> sounds_;
};

} // namespace

ScenarioRunner::ScenarioRunner(Scenario scenario) : scenario_(std::move(scenario)), sounds_(std::make_shared<Counts>()) {
    // Watches are keyed by the address of a step, so scenario_.steps must not grow or be reordered
    // after this loop.
    for (const Step& step : scenario_.steps) {
        if ((step.over == Step::Over::Never || step.over == Step::Over::Count) && step.check.kind->observe)
            watches_.try_emplace(&step);
        // absorbLog drops the lines it has read, so a text must be known here, before the run, for
        // its lines to be counted.
        if (step.check.kind && step.check.kind == findCheck("log")) logLines_.try_emplace(step.check.words[0], 0);
    }
}

std::unique_ptr<engine::AudioBackend> ScenarioRunner::recordSounds(std::unique_ptr<engine::AudioBackend> device) {
    if (!device) device = std::make_unique<engine::NullAudioBackend>(false);
    return std::make_unique<RecordingAudio>(std::move(device), sounds_);
}

std::size_t ScenarioRunner::soundsPlayed(std::string_view clip) const {
    const auto it = sounds_->find(clip);
    return it == sounds_->end() ? 0 : it->second;
}

// The lines logged since the last call are counted against the checks' texts, then dropped.
void ScenarioRunner::absorbLog() const {
    for (const std::string& line : engine::log::captured())
        for (auto& [text, count] : logLines_)
            if (line.find(text) != std::string::npos) ++count;
    engine::log::clearCaptured();
}

std::size_t ScenarioRunner::logLinesWith(std::string_view text) const {
    absorbLog();
    const auto it = logLines_.find(text);
    return it == logLines_.end() ? 0 : it->second;
}

bool ScenarioRunner::due(const Step& step) const {
    const auto& t = engine::Engine::current().time();
    switch (step.when) {
    case Step::When::GameTime:
        // The slack accepts a clock summed from frame times that lands a hair short, such as
        // 2.4999999999 for 2.5.
        return t.gameTime >= step.at - 1e-9;
    case Step::When::RealTime:
        return t.realTime >= step.at - 1e-9;
    case Step::When::Frame:
        return static_cast<double>(t.frameCount) >= step.at;
    case Step::When::AfterFrames:
        // Counted from the frame in which the previous step finished: if that was frame 90, 'after
        // 3 frames' is due at 93.
        return static_cast<double>(t.frameCount - lastStepFrame_) >= step.at;
    }
    return false;
}

// What the player saw: the state after a frame has run, never the scene as it was loaded.
void ScenarioRunner::observeWatches() {
    const auto& t = engine::Engine::current().time();
    if (t.frameCount == 0) return;
    for (auto& [step, w] : watches_) {
        const bool holds = step->check.kind->observe(step->check, *this).holds;
        // Only the change from not holding to holding counts: samples of true, true, false, true
        // give began = 2.
        if (holds && !w.holding) {
            if (w.began++ == 0) w.firstFrame = t.frameCount, w.firstGameTime = t.gameTime;
        }
        w.holding = holds;
    }
}

const ScenarioRunner::Watch& ScenarioRunner::watch(const Step& step) {
    observeWatches();
    // Throws std::out_of_range for a step the constructor did not register, so only never and
    // count checks whose kind can observe may ask.
    return watches_.at(&step);
}

double ScenarioRunner::waitedSeconds() const { return engine::Engine::current().time().realTime - startedReal_; }

// A step due at a game time that no longer passes would never run: say so rather than run on
// until the frame limit.
std::optional<std::string> ScenarioRunner::stalled(const Step& step) {
    const auto& t = engine::Engine::current().time();
    if (step.when != Step::When::GameTime) return stall_.reset(), std::nullopt;
    // A new step, or progress beyond kStallProgress, starts the measurement afresh, so only an
    // unbroken standstill of kStallFrames is reported.
    if (!stall_ || stall_->step != next_ || t.gameTime - stall_->gameTime > kStallProgress) {
        stall_ = Stall{next_, t.frameCount, t.gameTime};
        return std::nullopt;
    }
    if (t.frameCount - stall_->frame < kStallFrames) return std::nullopt;
    return fmt::format("waiting on game time that does not pass: {:.2f} s of {:g} s, time scale {:g}", t.gameTime, step.at,
                       t.timeScale);
}

std::optional<std::string> ScenarioRunner::runDue() {
    absorbLog();
    observeWatches();
    while (!done() && !quit_) {
        const Step& step = scenario_.steps[next_];
        auto report = [&](const std::string& why) {
            return "line " + std::to_string(step.line) + ": " + step.source + "\n    " + why;
        };
        // Once a step has started, its timing is not asked again; its action alone decides when it
        // ends.
        if (!started_) {
            if (!due(step)) {
                if (auto why = stalled(step)) return report(*why);
                break;
            }
            started_ = true;
            // waitedSeconds counts from here, so time spent before the step came due does not use
            // up its timeout.
            startedReal_ = engine::Engine::current().time().realTime;
        }
        const StepOutcome outcome = step.action->run(step, *this);
        if (outcome.state == StepOutcome::State::Waiting) break;
        // next_ stays on the failed step, so nextStepText still names it.
        if (outcome.state == StepOutcome::State::Failed) return report(outcome.failure);
        started_ = false;
        ++next_;
        lastStepFrame_ = engine::Engine::current().time().frameCount;
    }
    return std::nullopt;
}

std::string ScenarioRunner::nextStepText() const {
    if (done()) return {};
    const Step& s = scenario_.steps[next_];
    return "line " + std::to_string(s.line) + " (" + s.source + ")";
}

} // namespace app
