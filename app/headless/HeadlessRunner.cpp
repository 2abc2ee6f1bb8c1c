#include "app/headless/HeadlessRunner.h"

#include "app/GameSetup.h"
#include "app/RunLoop.h"
#include "app/headless/HeadlessPlatform.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <map>
#include <optional>

namespace app {

namespace {

constexpr double kFrameDelta = 1.0 / 30.0;

// Reports every label whose text changed since the last frame, so a run reads like a transcript.
class TextWatcher {
public:
    void report() {
        ++frame_;
        for (engine::Text* t : engine::findObjectsOfType<engine::Text>(true)) {
            Seen& seen = seen_[t->instanceId()];
            seen.frame = frame_;
            if (!t->gameObject().activeInHierarchy() || seen.shown == t->text) continue;
            seen.shown = t->text;
            if (!t->text.empty()) engine::log::info("{} shows \"{}\"", t->gameObject().name(), t->text);
        }
        // Labels of unloaded scenes are forgotten, so a long run keeps only the live ones.
        std::erase_if(seen_, [&](const auto& entry) { return entry.second.frame != frame_; });
    }

private:
    struct Seen {
        std::optional<std::string> shown; // the text last reported; none before it was first shown
        std::uint64_t frame = 0;
    };
    std::map<std::uint64_t, Seen> seen_;
    std::uint64_t frame_ = 0;
};

} // namespace

int runHeadless(const Options& options) {
    // A malformed script is refused before anything runs.
    bool scriptOk = true;
    std::unique_ptr<ScenarioRunner> script = loadScript(options, scriptOk);
    if (!scriptOk) return 2;

    // No sound device and no record of what would have played: a long run must not grow.
    auto silence = std::make_unique<engine::NullAudioBackend>(false);
    auto game = createGame(options, std::make_unique<HeadlessPlatform>(),
                           script ? script->recordSounds(std::move(silence)) : std::move(silence));
    if (!game) return 1;
    RunLoop loop(options, *game, script.get(), RunLoop::Front::Headless);
    const int first = startSceneIndex(*game, options);
    if (first < 0) return 2;
    if (!game->start(first)) return 1;

    TextWatcher watcher;
    while (loop.next()) {
        game->tick(kFrameDelta);
        watcher.report();
    }
    return loop.finish();
}

} // namespace app
