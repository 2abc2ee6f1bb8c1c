#pragma once

#include "engine/content/Assets.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPaths.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace contenttest {

enum class Mood { Calm = 0, Angry = 1 };

struct Loot {
    std::string item;
    int count = 0;
    std::vector<float> weights;
};

class TestTable : public engine::Asset {
public:
    std::vector<std::string> lines;
    int price = 0;
    engine::AssetRef<TestTable> next;
};

class OtherTable : public engine::Asset {};

class Marker : public engine::Component {};
class SpecialMarker : public Marker {};

// Every field kind content can set, and operations of every argument kind.
class Probe : public engine::Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Mood mood = Mood::Calm;
    engine::Vec2 size{0.0f};
    engine::Vec3 offset{0.0f};
    engine::Vec4 colour{0.0f};
    engine::Quat turn{1, 0, 0, 0};
    unsigned mask = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> buddy;
    engine::Ref<Marker> marker;
    engine::TemplateRef spawn;
    engine::AssetRef<TestTable> table;
    engine::EventList onFire;
    std::vector<int> numbers;
    std::vector<Loot> loot;
    Loot best;

    // What Awake saw, to show fields are bound before it runs.
    int countAtAwake = -1;
    std::string targetAtAwake;
    bool buddyAtAwake = false;

    int total = 0;
    float scaled = 0;
    std::string said;
    bool toggled = false;
    engine::GameObject* pointed = nullptr;
    int pings = 0;

    void Awake() override;
    void Add(int n) { total += n; }
    void Scale(float f) { scaled = f; }
    void Say(std::string s) { said = s; }
    void Toggle(bool b) { toggled = b; }
    void Point(engine::GameObject* g) { pointed = g; }
    void Ping() { ++pings; }
};

inline std::filesystem::path fixtureRoot() { return std::filesystem::path(LONGSHOT_SOURCE_DIR) / "tests/fixtures/content"; }

// An engine with the test fixtures as content root and empty caches.
class ContentTest : public testsupport::EngineTest {
protected:
    ContentTest() { useRoot(fixtureRoot()); }
    ~ContentTest() override { useRoot(engine::ContentPaths::defaultRoot()); }

    static void useRoot(const std::filesystem::path& root) {
        engine::ContentPaths::setRoot(root);
        engine::ContentLibrary::clear();
        engine::Assets::clear();
    }
    std::size_t liveObjects() const {
        std::size_t n = 0;
        for (const auto& o : engine_->world().objects()) n += !o->destroyed();
        return n;
    }
};

} // namespace contenttest
