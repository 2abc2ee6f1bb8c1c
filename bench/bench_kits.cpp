// Cost of the kits' per-frame work: path movers walking looping paths.
#include "engine/runtime/Engine.h"
#include "kits/path/PathMover.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace engine;

namespace {

// 100 movers on a looping eight-waypoint path, 1,000 frames of 1/30 s (33 s of play).
void BM_PathMovers(benchmark::State& state) {
    const int movers = static_cast<int>(state.range(0));
    const int frames = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        // Built anew in each iteration, so every run starts from the same state; setup is untimed,
        // but the engine's destruction at the end of the body falls inside the timed part.
        Engine engine;
        auto* path = GameObject::create("Path")->addComponent<kits::WaypointPath>();
        path->loopType = kits::LoopType::Loop;
        for (int i = 0; i < 8; ++i) {
            // The step is a quarter of pi, so eight points close a circle of radius 20: i = 2
            // gives about (0, 0, 20).
            const float a = static_cast<float>(i) * 0.785398f;
            GameObject::create("wp", &path->transform())->transform().setPosition({20 * std::cos(a), 0, 20 * std::sin(a)});
        }
        for (int i = 0; i < movers; ++i) {
            auto* m = GameObject::create("Enemy")->addComponent<kits::PathMover>();
            m->pathContainer = path;
            // Speeds differ per mover, from 2.5 up to 3.49 with 100 movers.
            m->speed = 2.5f + 0.01f * static_cast<float>(i);
            m->turnSpeed = 5.0f;
            m->onStart = true;
        }
        state.ResumeTiming();
        for (int f = 0; f < frames; ++f) engine.tick(1.0 / 30.0);
    }
    // An item is one mover for one frame: 100 * 1000 = 100,000 per iteration.
    state.SetItemsProcessed(state.iterations() * movers * frames);
}
BENCHMARK(BM_PathMovers)->Args({100, 1000})->Unit(benchmark::kMillisecond);

} // namespace
