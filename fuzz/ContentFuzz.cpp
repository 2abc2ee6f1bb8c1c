// libFuzzer target: arbitrary bytes read as a scene document, a template, an asset and a build
// list; documents that pass are built into a world, their event lists run, and torn down again.
// Any crash, sanitizer report or exception caught inside the loader is a finding.

#include "engine/content/AssetTypes.h"
#include "engine/content/Assets.h"
#include "engine/content/BuildList.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/content/DocumentParser.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

namespace fuzz {

using namespace engine;

enum class Mood { Calm = 0, Angry = 1 };
struct Loot {
    std::string item;
    int count = 0;
    std::vector<float> weights;
    std::vector<Loot> inner;
};

class TestTable : public Asset {
public:
    std::vector<std::string> lines;
    int price = 0;
    AssetRef<TestTable> next;
};

class Marker : public Component {};
class SpecialMarker : public Marker {};

// The same names as the test suite's types, so the test fixtures work as seeds and content root.
class Probe : public Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Mood mood = Mood::Calm;
    Vec2 size{0.0f};
    Vec3 offset{0.0f};
    Vec4 colour{0.0f};
    Quat turn{1, 0, 0, 0};
    unsigned mask = 0;
    Ref<GameObject> target;
    Ref<Probe> buddy;
    Ref<Marker> marker;
    TemplateRef spawn;
    AssetRef<TestTable> table;
    EventList onFire;
    std::vector<int> numbers;
    std::vector<Loot> loot;
    std::vector<std::vector<Ref<Probe>>> grid;
    Loot best;
    int total = 0;

    void Add(int n) { total += n % 1000; }
    void Scale(float f) { speed = f; }
    void Say(std::string s) { label = std::move(s); }
    void Toggle(bool b) { flag = b; }
    void Point(GameObject* g) { target = g; }
    void Ping() { ++total; }
};

[[maybe_unused]] const bool moodRegistered = registerEnum<Mood>("Mood", {{"Calm", 0}, {"Angry", 1}});
[[maybe_unused]] const bool lootRegistered = registerStruct<Loot>("Loot", [](StructBuilder<Loot>& s) {
    s.field("item", &Loot::item).field("count", &Loot::count).field("weights", &Loot::weights).field("inner", &Loot::inner);
});
LONGSHOT_ASSET(TestTable) {
    type.field("lines", &TestTable::lines).field("price", &TestTable::price).field("next", &TestTable::next);
}
LONGSHOT_COMPONENT(Marker) {}
LONGSHOT_COMPONENT(SpecialMarker) { type.base<Marker>(); }
LONGSHOT_COMPONENT(Probe) {
    type.field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("flag", &Probe::flag)
        .field("label", &Probe::label)
        .field("mood", &Probe::mood)
        .field("size", &Probe::size)
        .field("offset", &Probe::offset)
        .field("colour", &Probe::colour)
        .field("turn", &Probe::turn)
        .field("mask", &Probe::mask)
        .field("target", &Probe::target)
        .field("buddy", &Probe::buddy)
        .field("marker", &Probe::marker)
        .field("spawn", &Probe::spawn)
        .field("table", &Probe::table)
        .field("onFire", &Probe::onFire)
        .field("numbers", &Probe::numbers)
        .field("loot", &Probe::loot)
        .field("grid", &Probe::grid)
        .field("best", &Probe::best)
        .op("Add", &Probe::Add)
        .op("Scale", &Probe::Scale)
        .op("Say", &Probe::Say)
        .op("Toggle", &Probe::Toggle)
        .op("Point", &Probe::Point)
        .op("Ping", &Probe::Ping);
}

// FUZZ_VERBOSE=1 prints why inputs were refused (to check that seeds get past the parser).
void checkNoInternalError(const ContentErrors& errors) {
    static const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;
    for (const ContentError& e : errors) {
        if (verbose) std::fprintf(stderr, "  %s\n", e.format().c_str());
        if (e.message.starts_with(ParseContext::kInternalError)) {
            std::fprintf(stderr, "%s\n", e.format().c_str());
            std::abort();
        }
    }
}

void buildAndTearDown(const Document& doc, Engine& engine, bool placed) {
    World& world = engine.world();
    std::optional<DocumentBuilder::Pose> pose;
    if (placed) pose = DocumentBuilder::Pose{Vec3(1, 2, 3), fromEuler(Vec3(0, 90, 0))};
    const std::vector<GameObject*> roots = DocumentBuilder::build(doc, world, nullptr, pose);
    for (Probe* p : world.findAll<Probe>(true)) p->onFire.invoke();
    for (GameObject* root : roots) world.destroy(*root);
    world.flushDestroyed();
}

} // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setLevel(engine::log::Level::Off);
    // The test fixtures give templates and assets for documents to refer to; FUZZ_CONTENT_ROOT
    // points elsewhere (the shipped content, to fuzz from its scenes).
    const char* root = std::getenv("FUZZ_CONTENT_ROOT");
    engine::ContentPaths::setRoot(root && *root ? std::filesystem::path(root)
                                                : std::filesystem::path(LONGSHOT_SOURCE_DIR) / "tests/fixtures/content");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* engine = new engine::Engine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (engine::DocumentKind kind : {engine::DocumentKind::Scene, engine::DocumentKind::Template}) {
        engine::ContentErrors errors;
        auto doc = engine::DocumentParser::parse(text, "fuzz.json", kind, errors);
        fuzz::checkNoInternalError(errors);
        if (doc) fuzz::buildAndTearDown(*doc, *engine, kind == engine::DocumentKind::Template);
    }
    engine::ContentErrors errors;
    engine::Assets::parseText(text, "Fuzz", "fuzz.json", errors);
    std::vector<std::string> names;
    engine::BuildList::parse(text, "build.json", names, errors);
    fuzz::checkNoInternalError(errors);
    return 0;
}
