#pragma once
// Component, asset and record types that exercise every kind of content binding. No test
// framework here: the fuzz target links them too.

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"

#include <string>
#include <vector>

namespace contenttest {

enum class Mood { Calm = 0, Angry = 1 };

struct Loot {
    std::string item;
    int count = 0;
    std::vector<float> weights;
    std::vector<Loot> inner;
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

// Every field kind content can set, and operations of every argument kind. The content tests and
// the content fuzzer share these types.
class Probe : public engine::Component {
public:
    int count = 0;
    float speed = 0;
    float share = 0; // limited to 0..1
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
    std::vector<std::vector<engine::Ref<Probe>>> grid;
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
    // Wraps around rather than overflow, whatever numbers content passes.
    void Add(int n) { total = static_cast<int>(static_cast<unsigned>(total) + static_cast<unsigned>(n)); }
    void Scale(float f) { scaled = f; }
    void Say(std::string s) { said = s; }
    void Toggle(bool b) { toggled = b; }
    void Point(engine::GameObject* g) { pointed = g; }
    void Ping() { ++pings; }
};

} // namespace contenttest
