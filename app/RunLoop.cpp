/*
 * Decides before each frame whether a run goes on, and drives the script, input sources and
 * recorder around the engine's tick. The constructor and addInput set the two time limits, and
 * next tests them along with the other reasons to end. Each true from next is to be followed by
 * one tick, since the sources have already fed that frame's input. finish turns the way the run
 * ended into an exit status.
 */
#include "app/RunLoop.h"

#include "engine/core/Log.h"
#include "game/profile/PlayerPrefsManager.h"

#include <algorithm>
#include <cstdio>

namespace app {

namespace {

// Applies only to a headless run with no --seconds, --frames, script or input source.
constexpr double kDefaultSeconds = 6.0;

void printSummary(engine::Engine& game) {
    using P = game::PlayerPrefsManager;
    std::printf("after %llu frames, %.2f s of game time: scene \"%s\"\n", static_cast<unsigned long long>(game.time().frameCount),
                game.time().gameTime, game.scenes().activeScene().name.c_str());
    std::printf("profile: Cash=%d Next=%d FirstRun=%d Map=%d PlayerName=\"%s\"\n", P::GetCash(), P::GetNext(), P::GetFirstRun(),
                P::GetMap(), engine::log::printable(P::GetPlayerName()).c_str());
}

} // namespace

RunLoop::RunLoop(const Options& options, engine::Engine& game, ScenarioRunner* script, Front front)
    : options_(options), game_(game), script_(script), front_(front) {
    // Log checks see the run from its first line (the capture is the engine's).
    if (script) engine::log::setCapture(true);
    // 1e300 stands for no limit: a run that has another way to end gets no game-time limit of its
    // own.
    const bool openEnded = options.frames || script || front == Front::Desktop;
    seconds_ = options.seconds.value_or(openEnded ? 1e300 : kDefaultSeconds);
    // Headless examples: --seconds 2 allows 200 real seconds, --seconds 0.1 is raised to 60, a
    // script without --seconds gets 1800, and --frames alone leaves no cap.
    realCap_ = 1e300;
    // The default run is short on either clock: a mission's objective screen holds game time
    // still until Play is pressed, which no one does in a plain headless run.
    if (front == Front::Headless)
        realCap_ = options.seconds ? std::max(100.0 * *options.seconds, 60.0) : (script ? 1800.0 : seconds_);
}

bool RunLoop::limitReached() const {
    const auto& t = game_.time();
    const auto frames = static_cast<long>(t.frameCount);
    if (options_.frames && frames >= *options_.frames) return true;
    // A screenshot without --frames is of the first frame.
    if (options_.screenshot && !options_.frames && frames >= 1) return true;
    // Game time built up from frame steps can land a hair below the limit; the tolerance keeps
    // that from costing an extra frame.
    return t.gameTime >= seconds_ - 1e-9 || t.realTime >= realCap_;
}

void RunLoop::addInput(InputSource& source) {
    sources_.push_back(&source);
    // An explicit --seconds keeps both limits. Otherwise the source's done() is expected to end
    // the run, though a headless script keeps its real-time cap.
    if (options_.seconds) return;
    seconds_ = 1e300;
    if (front_ == Front::Headless && !script_) realCap_ = 1e300;
}

bool RunLoop::record(const std::string& path, int firstScene) {
    std::string error;
    recorder_ = InputRecorder::open(path, game_, options_.seed, firstScene, error);
    if (!recorder_) std::fprintf(stderr, "longshot: %s\n", error.c_str());
    return recorder_ != nullptr;
}

bool RunLoop::next() {
    // Tested before the script, so no step is played once a limit is reached.
    if (stopped_ || failure_ || limitReached() || game_.platform().quitRequested()) return false;
    for (const InputSource* s : sources_)
        if (s->done()) return false;
    if (script_) {
        // The assignment is intended: runDue gives a text only on failure, and keeping it makes
        // later calls return false and lets finish report it.
        if ((failure_ = script_->runDue())) return false;
        if (script_->quitRequested()) return false;
        // A finished script ends the run only when nothing else, such as a frame count or a
        // source, is there to do so.
        if (script_->done() && !options_.frames && !options_.seconds && sources_.empty()) return false;
    }
    for (InputSource* s : sources_) s->beforeFrame();
    return true;
}

void RunLoop::tick(double realDelta) {
    // The recorder's calls sit directly around the engine's tick, after the sources have fed their
    // input in next and before they see the result.
    if (recorder_) recorder_->beforeFrame(realDelta);
    game_.tick(realDelta);
    if (recorder_) recorder_->afterFrame();
    for (InputSource* s : sources_) s->afterFrame();
}

int RunLoop::finish(bool summary) {
    if (recorder_) recorder_->finish();
    int status = 0;
    if (failure_) {
        std::fprintf(stderr, "scenario failed at %s\n", failure_->c_str());
        status = 1;
    } else if (script_ && !script_->done() && !script_->quitRequested() && !options_.frames && !options_.seconds) {
        std::fprintf(stderr, "scenario did not finish: %s never ran (%s)\n", script_->nextStepText().c_str(),
                     stopped_ ? "the run was stopped" : "the script waits too long");
        status = 1;
    } else if (script_) {
        std::printf("scenario passed\n");
    }
    if (summary) printSummary(game_);
    return status;
}

// Null has two meanings, so callers must test ok: true means no script was asked for, false means
// it could not be loaded.
std::unique_ptr<ScenarioRunner> loadScript(const Options& options, bool& ok) {
    ok = true;
    if (!options.script) return nullptr;
    Scenario script;
    if (!loadScenarioFile(*options.script, script)) {
        ok = false;
        return nullptr;
    }
    return std::make_unique<ScenarioRunner>(std::move(script));
}

} // namespace app
