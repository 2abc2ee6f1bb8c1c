// Every shipped story level, copied in the way the level loader does it: its mission content and
// (stories one and two) its environment content, each parsed from its file and built. "Cold" starts
// from an empty engine, as the first mission of a run does (the characters' and kit's templates are
// parsed too); "warm" has every template cached already, as a retry or the next level has.
// The content is the source tree's, or $LONGSHOT_CONTENT's (to compare two versions of it).
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "game/mission/CampaignContent.h"
#include "game/mission/LevelLoader.h"
#include "game/profile/ModeCodes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <memory>
#include <vector>

namespace {

// One level's copy-in: its roots in `made`; false when something did not load.
bool copyIn(int mode, int level, std::vector<engine::GameObject*>& made) {
    made.clear();
    made.push_back(engine::instantiate(engine::TemplateRef{game::LevelLoader::missionPath(mode, level)}));
    const std::string environment = game::LevelLoader::environmentPath(mode, level);
    if (!environment.empty()) made.push_back(engine::instantiate(engine::TemplateRef{environment}));
    return std::ranges::find(made, nullptr) == made.end();
}

void clear(engine::Engine& engine, const std::vector<engine::GameObject*>& made) {
    for (engine::GameObject* o : made)
        if (o) engine.world().destroy(*o);
    engine.world().flushDestroyed();
}

void loadLevel(benchmark::State& state, int mode, int level, bool warm) {
    auto engine = std::make_unique<engine::Engine>();
    std::vector<engine::GameObject*> made;
    if (warm && !copyIn(mode, level, made)) return state.SkipWithError("level did not load");
    for (auto _ : state) {
        state.PauseTiming();
        if (warm) {
            clear(*engine, made);
        } else {
            engine.reset();
            engine = std::make_unique<engine::Engine>(); // nothing cached
        }
        state.ResumeTiming();
        if (!copyIn(mode, level, made)) return state.SkipWithError("level did not load");
    }
    state.counters["objects"] = static_cast<double>(engine->world().objects().size());
}

// Registered at start-up, one benchmark per level the campaigns ship.
const bool registered = [] {
    engine::ContentPaths::setRoot(engine::ContentPaths::defaultRoot());
    for (int mode : {game::kModeStoryOne, game::kModeStoryTwo, game::kModeStoryThree}) {
        int count = 0;
        {
            engine::Engine engine;
            count = game::campaignLevelCount(mode);
        }
        for (int level = 1; level <= count; ++level)
            for (bool warm : {false, true})
                benchmark::RegisterBenchmark(
                    fmt::format("BM_LoadLevel/Map {}/Level ({})/{}", mode, level, warm ? "warm" : "cold").c_str(),
                    [=](benchmark::State& s) { loadLevel(s, mode, level, warm); })
                    ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
