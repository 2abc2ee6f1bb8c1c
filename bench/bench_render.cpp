// CPU work of the desktop front end per frame: interface geometry, text, hit tests, meshes and
// the audio mix. GPU frame times are measured by the game itself (--stats; see the README).
#include "app/desktop/audio/Mixer.h"
#include "app/desktop/audio/Synth.h"
#include "app/desktop/ui/FontAtlas.h"
#include "app/desktop/ui/TextCache.h"
#include "app/desktop/ui/UiGeometry.h"
#include "app/desktop/ui/UiInput.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using engine::Rect;

void BM_RadialFill(benchmark::State& state) {
    std::vector<app::ui::UiVertex> out;
    for (auto _ : state) {
        // clear() keeps the vector's capacity, so after the first pass the loop measures geometry
        // and not allocation.
        out.clear();
        app::ui::addRadialFill(out, {{800, 400}, {1100, 700}}, 0.73f, ~0u);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_RadialFill);

// Loads the atlas on the first call and keeps it for the rest of the process. Returns null when
// the font file is absent, so callers check it and skip their benchmark.
const app::ui::FontAtlas* font() {
    static std::unique_ptr<app::ui::FontAtlas> atlas =
        std::filesystem::exists(app::ui::kDefaultFontPath) ? app::ui::FontAtlas::load(app::ui::kDefaultFontPath) : nullptr;
    return atlas.get();
}

void BM_FontAtlasPack(benchmark::State& state) {
    if (!std::filesystem::exists(app::ui::kDefaultFontPath)) return state.SkipWithError("no DejaVu Sans");
    // Loads from the path on every iteration, so reading the font file is part of the measured
    // time. The shared atlas from font() is deliberately not involved.
    for (auto _ : state) benchmark::DoNotOptimize(app::ui::FontAtlas::load(app::ui::kDefaultFontPath));
}
BENCHMARK(BM_FontAtlasPack)->Unit(benchmark::kMillisecond);

// A label laid out again every frame (its text changed), against one served from the cache.
void BM_TextLayout(benchmark::State& state) {
    if (!font()) return state.SkipWithError("no DejaVu Sans");
    app::ui::TextMesh mesh;
    // The same text, box, size and alignment as in BM_TextCacheHit. Change both together, or the
    // two times stop being comparable.
    const std::string text = "Eliminate the target before he reaches the car. Civilians must not be harmed.";
    for (auto _ : state) {
        app::ui::layoutText(*font(), text, {{0, 0}, {900, 300}}, 36, engine::TextAlignment::MiddleCenter, ~0u, mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
}
BENCHMARK(BM_TextLayout);

void BM_TextCacheHit(benchmark::State& state) {
    if (!font()) return state.SkipWithError("no DejaVu Sans");
    app::ui::TextCache cache(*font());
    const std::string text = "Eliminate the target before he reaches the car. Civilians must not be harmed.";
    // The id and all other arguments stay the same. Only the first call meets an empty cache, and
    // its cost is spread over all iterations.
    for (auto _ : state)
        benchmark::DoNotOptimize(&cache.get(1, text, {{0, 0}, {900, 300}}, 36, engine::TextAlignment::MiddleCenter, ~0u));
}
BENCHMARK(BM_TextCacheHit);

// Which control is under a finger, on a canvas of 200 buttons with labels.
void BM_InterfaceHitTest(benchmark::State& state) {
    engine::Engine game;
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    for (int i = 0; i < 200; ++i) {
        auto* b = engine::GameObject::create("Button", &canvas->transform());
        auto* rt = b->addComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        // Twenty to a row and ten rows, with 80-unit buttons 90 apart across and 100 apart up, so
        // none overlap. Button 110 is column 10, row 5, at (950, 550), close to the point probed
        // below.
        rt->anchoredPosition = {50.0f + 90.0f * static_cast<float>(i % 20), 50.0f + 100.0f * static_cast<float>(i / 20)};
        rt->sizeDelta = {80, 80};
        b->addComponent<engine::Image>();
        b->addComponent<engine::Button>();
        engine::GameObject::create("Label", &b->transform())->addComponent<engine::Text>()->text = "Level";
    }
    // UiInput is given this object by reference, so it is declared first and outlives the input.
    app::ui::WidgetStates states;
    app::ui::UiInput input(states);
    input.setWindowSize({1920, 1080});
    // The centre of the window, so y is 540 whether it is counted from the top or from the bottom.
    for (auto _ : state) benchmark::DoNotOptimize(input.controlAt({960, 540}));
}
BENCHMARK(BM_InterfaceHitTest);

void BM_PrimitiveSphere(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::buildPrimitiveMesh(engine::PrimitiveType::Sphere));
}
BENCHMARK(BM_PrimitiveSphere);

void BM_SynthShot(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(app::audio::synthesize("shot"));
}
BENCHMARK(BM_SynthShot)->Unit(benchmark::kMillisecond);

// One device buffer (1024 frames at 44.1 kHz, 23 ms of sound) with N voices at odd pitches.
void BM_MixBuffer(benchmark::State& state) {
    app::audio::Mixer mixer(44100);
    // Synthesized once, outside the timed loop, and shared by all voices through the pointer.
    auto music = std::make_shared<app::audio::SampleBuffer>(
        app::audio::SampleBuffer{app::audio::synthesize("music"), app::audio::kSynthRate});
    for (int i = 0; i < state.range(0); ++i) {
        engine::AudioParams p;
        // Looping keeps every voice sounding however many iterations run. Voices that ended would
        // make later buffers cheaper and the average misleading.
        p.loop = true;
        // Sixteen voices run from 0.5 to 2.0 in steps of 0.1. Only the sixth, i = 5, plays at
        // about normal pitch.
        p.pitch = 0.5f + 0.1f * static_cast<float>(i);
        p.volume = 0.1f;
        // Each voice gets an id of its own, counted from 1.
        mixer.play(static_cast<engine::AudioSourceId>(i + 1), music, p, false);
    }
    // Two floats per frame, left and right. mix() is given the number of frames, 1024, not the
    // number of floats.
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(16);

} // namespace
