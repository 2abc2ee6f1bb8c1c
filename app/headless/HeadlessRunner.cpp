#include "app/headless/HeadlessRunner.h"

#include "app/GameSetup.h"
#include "app/RunLoop.h"
#include "app/headless/HeadlessPlatform.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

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

} // namespace

int runHeadless(const Options& options) {
    // A malformed script is refused before anything runs.
    bool scriptOk = true;
    std::unique_ptr<ScenarioRunner> script = loadScript(options, scriptOk);
    if (!scriptOk) return 2;

    auto game = createGame(options, std::make_unique<HeadlessPlatform>(),
                           script ? script->recordSounds(std::make_unique<engine::NullAudioBackend>()) : nullptr);
    if (!game) return 1;
    RunLoop loop(options, *game, script.get(), RunLoop::Front::Headless);
    const int first = startSceneIndex(*game, options);
    if (first < 0) return 2;
    if (options.record && !loop.record(*options.record, first)) return 2;
    if (!game->start(first)) return 1;

    TextWatcher watcher;
    while (loop.next()) {
        loop.tick(kFrameDelta);
        watcher.report();
    }
    return loop.finish();
}

} // namespace app
