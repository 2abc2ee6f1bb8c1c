#include "app/headless/HeadlessRunner.h"

#include "app/GameSetup.h"
#include "app/headless/HeadlessPlatform.h"
#include "app/headless/Scenario.h"
#include "app/replay/InputRecorder.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/profile/PlayerPrefsManager.h"

#include <cstdio>
#include <map>

namespace app {

namespace {

constexpr double kFrameDelta = 1.0 / 30.0;

// Reports every label whose text changed since the last frame, so a run reads like a transcript.
class TextWatcher {
public:
    void report() {
        for (engine::Text* t : engine::findObjectsOfType<engine::Text>()) {
            auto [it, added] = seen_.try_emplace(t->instanceId(), t->text);
            if (!added && it->second == t->text) continue;
            it->second = t->text;
            if (!t->text.empty()) engine::log::info("{} shows \"{}\"", t->gameObject().name(), t->text);
        }
    }

private:
    std::map<std::uint64_t, std::string> seen_;
};

void printSummary(engine::Engine& game) {
    using P = game::PlayerPrefsManager;
    std::printf("after %llu frames, %.2f s of game time: scene \"%s\"\n", static_cast<unsigned long long>(game.time().frameCount),
                game.time().gameTime, game.scenes().activeScene().name.c_str());
    std::printf("profile: Cash=%d Next=%d FirstRun=%d Map=%d PlayerName=\"%s\"\n", P::GetCash(), P::GetNext(), P::GetFirstRun(),
                P::GetMap(), P::GetPlayerName().c_str());
}

} // namespace

int runHeadless(const Options& options) {
    // A malformed script is refused before anything runs.
    std::optional<ScenarioRunner> scenario;
    if (options.script) {
        Scenario script;
        if (!loadScenarioFile(*options.script, script)) return 2;
        scenario.emplace(std::move(script));
    }

    auto game = createGame(options, std::make_unique<HeadlessPlatform>());
    if (!game) return 1;
    const int first = startSceneIndex(*game, options);
    if (first < 0) return 2;
    std::unique_ptr<InputRecorder> recorder;
    if (options.record) {
        std::string error;
        if (!(recorder = InputRecorder::open(*options.record, *game, options.seed, first, error))) {
            std::fprintf(stderr, "longshot: %s\n", error.c_str());
            return 2;
        }
    }
    if (!game->start(first)) return 1;

    const bool openEnded = options.frames || scenario;
    const double seconds = options.seconds.value_or(openEnded ? 1e300 : 6.0);
    // A world frozen at time scale 0 would never reach `seconds` of game time: cap the real time too.
    const double realCap = options.seconds ? std::max(100.0 * seconds, 60.0) : (scenario ? 1800.0 : 1e300);
    TextWatcher watcher;
    while (true) {
        if (options.frames && static_cast<long>(game->time().frameCount) >= *options.frames) break;
        if (game->time().gameTime >= seconds - 1e-9 || game->time().realTime >= realCap) break;
        if (game->platform().quitRequested()) break;
        if (scenario) {
            if (auto failure = scenario->runDue()) {
                printSummary(*game);
                std::fprintf(stderr, "scenario failed at %s\n", failure->c_str());
                return 1;
            }
            if (scenario->quitRequested()) break;
            if (scenario->done() && !options.frames && !options.seconds) break;
        }
        if (recorder) recorder->beforeFrame(kFrameDelta);
        game->tick(kFrameDelta);
        if (recorder) recorder->afterFrame();
        watcher.report();
    }
    if (scenario && !scenario->done() && !scenario->quitRequested() && !options.frames && !options.seconds) {
        printSummary(*game);
        std::fprintf(stderr, "scenario timed out: %s never came due (game time stands still, or the script waits too long)\n",
                     scenario->nextStepText().c_str());
        return 1;
    }
    if (scenario) std::printf("scenario passed\n");
    printSummary(*game);
    return 0;
}

} // namespace app
