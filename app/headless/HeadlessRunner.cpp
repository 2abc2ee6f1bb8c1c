#include "app/headless/HeadlessRunner.h"

#include "app/FrameStats.h"
#include "app/GameSetup.h"
#include "app/RunLoop.h"
#include "app/autoplay/DemoGuide.h"
#include "app/headless/HeadlessPlatform.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>

namespace app {

namespace {

constexpr double kFrameDelta = 1.0 / 30.0;

// Reports every label on screen whose text changed, once the new text has held for a few frames,
// so a run reads like a transcript: a text typed out letter by letter shows once, whole.
class TextWatcher {
public:
    void report() {
        ++frame_;
        for (engine::Text* t : engine::findObjectsOfType<engine::Text>(true)) {
            Label& l = labels_[t->instanceId()];
            l.frame = frame_;
            l.name = t->gameObject().name();
            if (!t->gameObject().activeInHierarchy()) continue;
            if (t->text != l.pending) {
                l.pending = t->text;
                l.held = 0;
            } else if (l.held < kSettle) {
                ++l.held;
            }
            if (l.held >= kSettle) show(l);
        }
        // Labels of unloaded scenes are forgotten, so a long run keeps only the live ones.
        std::erase_if(labels_, [&](const auto& entry) { return entry.second.frame != frame_; });
    }
    // What was still settling on screen when the run ended.
    void flush() {
        for (engine::Text* t : engine::findObjectsOfType<engine::Text>())
            if (auto it = labels_.find(t->instanceId()); it != labels_.end()) show(it->second);
    }

private:
    static constexpr int kSettle = 5;
    struct Label {
        std::string name, shown, pending;
        int held = 0;
        std::uint64_t frame = 0;
    };
    static void show(Label& l) {
        if (l.pending == l.shown) return;
        l.shown = l.pending;
        if (!l.shown.empty()) engine::log::info("{} shows \"{}\"", l.name, l.shown);
    }
    std::map<std::uint64_t, Label> labels_;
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
    // A run without limits or a script of its own is the demo: the guide plays it.
    std::optional<DemoGuide> guide;
    if (!options.frames && !options.seconds && !options.script && !options.scene) loop.addInput(guide.emplace());
    const int first = startSceneIndex(*game, options);
    if (first < 0) return 2;
    if (options.record && !loop.record(*options.record, first)) return 2;
    if (!game->start(first)) return 1;

    TextWatcher watcher;
    FrameStats stats(static_cast<std::uint64_t>(options.statsSkip));
    while (loop.next()) {
        const auto start = std::chrono::steady_clock::now();
        loop.tick(kFrameDelta);
        if (options.stats) stats.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0, 0);
        watcher.report();
    }
    watcher.flush();
    if (options.stats) engine::log::info("{}", stats.simulationSummary());
    int status = loop.finish();
    if (guide && !guide->failure().empty()) {
        std::fprintf(stderr, "the demo did not get through: %s\n", guide->failure().c_str());
        status = 1;
    }
    return status;
}

} // namespace app
