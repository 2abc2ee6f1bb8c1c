// Content loading: parsing and building a large scene document, and copying a template many times.
#include "engine/content/BuildList.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/content/DocumentParser.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

class Sentry : public Component {
public:
    int health = 100;
    float speed = 1;
    std::string label;
    Vec3 offset{0.0f};
    std::vector<int> waypoints;
    Ref<GameObject> target;
    Ref<Sentry> partner;
    EventList onHit;
    void Alert() {}
    void Damage(int) {}
};
LONGSHOT_COMPONENT(Sentry) {
    type.field("health", &Sentry::health)
        .field("speed", &Sentry::speed)
        .field("label", &Sentry::label)
        .field("offset", &Sentry::offset)
        .field("waypoints", &Sentry::waypoints)
        .field("target", &Sentry::target)
        .field("partner", &Sentry::partner)
        .field("onHit", &Sentry::onHit)
        .op("Alert", &Sentry::Alert)
        .op("Damage", &Sentry::Damage);
}

// `count` objects in groups of ten (a root and nine children), each with a Sentry whose fields
// cover numbers, text, a vector, a list, references and a one-entry event list.
std::string generateDocument(int count) {
    std::string out = R"({"objects": [)";
    const auto object = [](int i, int groupRoot) {
        return fmt::format(
            R"({{"id": "o{0}", "name": "Object {0}", "transform": {{"position": [{0}, 1.5, -2], "rotation": [0, {1}, 0]}},)"
            R"( "components": [{{"type": "Sentry", "id": "s{0}", "fields": {{"health": {2}, "speed": 2.5, "label": "sentry {0}",)"
            R"( "offset": [0, 1, 0], "waypoints": [1, 2, 3, 4], "target": {{"ref": "o{3}"}}, "partner": {{"ref": "s{3}"}},)"
            R"( "onHit": [{{"target": {{"ref": "s{3}"}}, "operation": "Damage", "arg": {{"int": 5}}}}]}}}}])",
            i, i % 360, 50 + i % 50, groupRoot);
    };
    for (int g = 0; g < count / 10; ++g) {
        const int root = g * 10;
        out += (g ? ", " : "") + object(root, root) + R"(, "children": [)";
        for (int c = 1; c < 10; ++c) out += (c > 1 ? ", " : "") + object(root + c, root) + "}";
        out += "]}";
    }
    return out + "]}";
}

void clearWorld(Engine& engine, const std::vector<GameObject*>& roots) {
    for (GameObject* r : roots) engine.world().destroy(*r);
    engine.world().flushDestroyed();
}

void BM_ParseScene(benchmark::State& state) {
    const std::string text = generateDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ContentErrors errors;
        auto doc = DocumentParser::parse(text, "bench.json", DocumentKind::Scene, errors);
        if (!doc) state.SkipWithError("document has errors");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseScene)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BuildScene(benchmark::State& state) {
    Engine engine;
    ContentErrors errors;
    auto doc =
        DocumentParser::parse(generateDocument(static_cast<int>(state.range(0))), "bench.json", DocumentKind::Scene, errors);
    for (auto _ : state) {
        auto roots = DocumentBuilder::build(*doc, engine.world());
        state.PauseTiming();
        clearWorld(engine, roots);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildScene)->Arg(1000)->Unit(benchmark::kMillisecond);

// What a scene load costs: read, check and build a 1,000-object document.
void BM_LoadScene(benchmark::State& state) {
    Engine engine;
    const std::string text = generateDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LoadResult result = ContentLoader::loadText(text, "bench.json", engine.world());
        state.PauseTiming();
        if (!result.ok()) state.SkipWithError("document has errors");
        clearWorld(engine, result.roots);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadScene)->Arg(1000)->Unit(benchmark::kMillisecond);

// 1,000 copies of a 100-object template per iteration.
void BM_InstantiateTemplate(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / fmt::format("longshot-bench-content-{}", ::getpid());
    std::filesystem::create_directories(root / "resources");
    std::string text = generateDocument(100);
    // One root: wrap the ten groups under a single object.
    text = R"({"objects": [{"name": "Squad", "children": )" +
           text.substr(std::string(R"({"objects": )").size(), text.size() - 13) + "}]}";
    std::ofstream(root / "resources/Squad.json") << text;
    ContentPaths::setRoot(root);
    {
        Engine engine; // starts with empty content caches
        const int copies = static_cast<int>(state.range(0));
        std::vector<GameObject*> made;
        made.reserve(static_cast<std::size_t>(copies));
        for (auto _ : state) {
            for (int i = 0; i < copies; ++i)
                made.push_back(instantiate("Squad", Vec3(static_cast<float>(i), 0, 0), identityQuat()));
            state.PauseTiming();
            if (!made.front()) state.SkipWithError("template did not load");
            clearWorld(engine, made);
            made.clear();
            state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations() * copies);
    }
    ContentPaths::setRoot(ContentPaths::defaultRoot());
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_InstantiateTemplate)->Arg(1000)->Unit(benchmark::kMillisecond);

// The shipped gameplay scene, read and checked (assets stay cached, as in a run).
void BM_ParseShippedScene(benchmark::State& state) {
    const auto file = ContentPaths::sceneFile("StoryOne_Levels");
    if (!std::filesystem::exists(file)) return state.SkipWithError("no shipped scene");
    Engine engine; // holds the template and asset caches
    for (auto _ : state) {
        ContentErrors errors;
        auto doc = DocumentParser::parseFile(file, DocumentKind::Scene, errors);
        if (!doc) state.SkipWithError("shipped scene has errors");
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_ParseShippedScene)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The largest shipped scene, a gameplay scene, from its files: parse of the scene and every
// template it and its level copy in (nothing cached), then building it up to the first frame.
void BM_LoadShippedGameplayScene(benchmark::State& state) {
    engine::ContentPaths::setRoot(std::string(LONGSHOT_SOURCE_DIR) + "/content");
    std::unique_ptr<engine::Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset();
        engine = std::make_unique<engine::Engine>(); // nothing cached
        engine->prefs().setInt("Map", 1);
        std::string error;
        engine::loadBuildList(*engine, error);
        const int index = engine->scenes().buildIndexOf("StoryOne_Levels");
        state.ResumeTiming();
        engine->start(index);
        engine->tick(0.0); // Start: the level loader copies the level in
        benchmark::DoNotOptimize(engine->world().objects().size());
    }
    state.counters["objects"] = static_cast<double>(engine->world().objects().size());
    engine.reset();
}
BENCHMARK(BM_LoadShippedGameplayScene)->Unit(benchmark::kMillisecond);

} // namespace
