// Frame-loop overhead, delayed calls and routines of the engine core.
#include "engine/core/Component.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Counter : public Component {
public:
    int updates = 0;
    int calls = 0;
    void Update() override { ++updates; }
    void Call() { ++calls; }
    Routine waitFrames(int frames) {
        for (int i = 0; i < frames; ++i) co_await nextFrame();
    }
};

// One frame with 10,000 active components: the time per component update.
void BM_FrameLoopPerComponent(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::create("c")->addComponent<Counter>();
    engine.tick(0.0);
    for (auto _ : state) engine.tick(1.0 / 30.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameLoopPerComponent)->Arg(10000);

// Schedule 100,000 delayed calls and fire them all in one frame, on a running engine (the
// scheduler's storage is reused from one batch to the next, as in play).
void BM_DelayedCalls(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    auto* c = GameObject::create("c")->addComponent<Counter>();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) c->invoke(&Counter::Call, 0.01f * static_cast<float>(i % 7));
        engine.tick(1.0 / 10.0);
        benchmark::DoNotOptimize(c->calls);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DelayedCalls)->Arg(100000)->Unit(benchmark::kMillisecond);

// Resume 100,000 routines once each (one frame).
void BM_RoutineResume(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    auto* c = GameObject::create("c")->addComponent<Counter>();
    for (int i = 0; i < count; ++i) c->startCoroutine(c->waitFrames(1 << 30));
    engine.tick(0.0);
    for (auto _ : state) engine.tick(1.0 / 30.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineResume)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
