// Cost of the opponents' per-frame work: wandering enemies on character controllers with enemies
// firing bursts at the player, and pooled muzzle flashes played over and over.
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "game/opponents/BurstFire.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/ObjectPooler.h"
#include "kits/weapon/PlayerHealthBase.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

// Every allocation of the program is counted, so a benchmark can show that a warmed-up pool
// allocates nothing.
namespace {
std::atomic<long> allocations{0};
}

// GCC sees malloc behind operator new once both are inlined and takes the matching free for a
// mismatch; the pair below is consistent.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;

namespace {

// Takes every hit and never dies, so the fire goes on for the whole run.
class Target : public kits::PlayerHealthBase {
public:
    void takeDamage(float) override { ++hits; }
    long hits = 0;
};

void floor() {
    auto* ground = GameObject::create("Ground");
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>()->size = Vec3(400, 1, 400);
}

// 100 wanderers (the shipped template: character controller, clip player, hit zones) and 20
// burst-firing gunmen for 1,000 frames of 1/30 s; items are enemy-frames.
void BM_WanderersAndBursts(benchmark::State& state) {
    const int wanderers = static_cast<int>(state.range(0));
    const int gunmen = static_cast<int>(state.range(1));
    const int frames = static_cast<int>(state.range(2));
    long shots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine;
        floor();
        GameObject::create("EnemyManager")->addComponent<game::EnemyManager>();
        auto* target = GameObject::create("Player")->addComponent<Target>();
        for (int i = 0; i < wanderers; ++i) {
            const Vec3 at(static_cast<float>(i % 10) * 4.0f - 18.0f, 0, static_cast<float>(i / 10) * 4.0f - 18.0f);
            if (!instantiate(std::string_view("Characters/Wanderer"), at, identityQuat())) state.SkipWithError("no wanderer");
        }
        std::vector<game::BurstFire*> fire;
        for (int i = 0; i < gunmen; ++i) fire.push_back(GameObject::create("Gunman")->addComponent<game::BurstFire>());
        engine.tick(1.0 / 30.0);
        for (game::BurstFire* f : fire) {
            f->playerHealth = target;
            f->_canfire = true;
        }
        state.ResumeTiming();
        for (int f = 0; f < frames; ++f) engine.tick(1.0 / 30.0);
        state.PauseTiming();
        shots += target->hits;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (wanderers + gunmen) * frames);
    state.counters["shots/run"] = static_cast<double>(shots) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WanderersAndBursts)->Args({100, 20, 1000})->Unit(benchmark::kMillisecond);

// Four pooled flashes taken, played and handed back by their stop action, every frame; once the
// pool and its particle stores exist, playing them again allocates nothing. The run with none
// shows what the engine's frame allocates by itself.
void BM_PooledFlashes(benchmark::State& state) {
    const int perFrame = static_cast<int>(state.range(0));
    Engine engine;
    auto* pool = GameObject::create("Pool")->addComponent<game::ObjectPooler>();
    pool->m_pooledObject = TemplateRef{"Effects/MuzzleFlash"};
    engine.tick(1.0 / 30.0);
    auto flashBurst = [&] {
        for (int i = 0; i < perFrame; ++i)
            if (GameObject* flash = pool->GetPooledObject()) flash->setActive(true);
        engine.tick(1.0 / 30.0);
    };
    for (int i = 0; i < 60; ++i) flashBurst(); // warm-up: the engine's own queues reach their size
    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        flashBurst();
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["pool"] = static_cast<double>(pool->m_pooledObjects.size());
    state.SetItemsProcessed(frames * perFrame);
}
BENCHMARK(BM_PooledFlashes)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
