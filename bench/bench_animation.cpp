#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidClips.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace engine;

constexpr int kCrowd = 100;
constexpr double kFrame = 1.0 / 30.0;
constexpr float kSpeeds[] = {0.0f, 1.0f, 4.0f, 1.5f};

// A crowd of humanoids on the default controller: idle, walking and running mixed.
struct Crowd {
    Engine engine;
    std::vector<Animator*> animators;

    Crowd() {
        auto controller = makeHumanoidController();
        for (int i = 0; i < kCrowd; ++i) {
            GameObject* body = GameObject::create("Enemy");
            body->transform().setPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
            createHumanoidSkeleton(*body);
            Animator* a = body->addComponent<Animator>();
            a->setController(controller);
            a->setFloat("Speed", kSpeeds[i % 4]);
            animators.push_back(a);
        }
        for (int f = 0; f < 30; ++f) engine.tick(kFrame); // settle into the moving states
    }
};

// One frame of the whole engine loop with 100 animated humanoids; time per iteration = per frame.
void BM_HumanoidCrowdFrame(benchmark::State& state) {
    log::setLevel(log::Level::Warning);
    Crowd crowd;
    for (auto _ : state) crowd.engine.tick(kFrame);
    state.SetItemsProcessed(state.iterations() * kCrowd);
}
BENCHMARK(BM_HumanoidCrowdFrame)->Unit(benchmark::kMicrosecond);

// The same crowd kept in cross-fades: speeds change every 10 frames and some shoot.
void BM_HumanoidCrowdFrameCrossFading(benchmark::State& state) {
    log::setLevel(log::Level::Warning);
    Crowd crowd;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 10 == 0)
            for (std::size_t i = 0; i < crowd.animators.size(); ++i) {
                crowd.animators[i]->setFloat("Speed", kSpeeds[(i + static_cast<std::size_t>(frame / 10)) % 4]);
                if (i % 7 == 0) crowd.animators[i]->setTrigger("Shoot");
            }
        crowd.engine.tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kCrowd);
}
BENCHMARK(BM_HumanoidCrowdFrameCrossFading)->Unit(benchmark::kMicrosecond);

// The animators alone, without the rest of the frame.
void BM_HumanoidCrowdEvaluateOnly(benchmark::State& state) {
    log::setLevel(log::Level::Warning);
    Crowd crowd;
    for (auto _ : state)
        for (Animator* a : crowd.animators) a->evaluate(static_cast<float>(kFrame));
    state.SetItemsProcessed(state.iterations() * kCrowd);
}
BENCHMARK(BM_HumanoidCrowdEvaluateOnly)->Unit(benchmark::kMicrosecond);

// 100 wandering humanoids on the legacy clip player, cross-fading between run and idle.
void BM_LegacyCrowdFrame(benchmark::State& state) {
    log::setLevel(log::Level::Warning);
    Engine engine;
    std::vector<Animation*> players;
    for (int i = 0; i < kCrowd; ++i) {
        GameObject* body = GameObject::create("Wanderer");
        createHumanoidSkeleton(*body);
        Animation* a = body->addComponent<Animation>();
        a->addClip(humanoidIdleClip());
        a->addClip(humanoidRunClip());
        a->play("Idle");
        players.push_back(a);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < players.size(); ++i)
            players[i]->crossFade(((frame / 20 + static_cast<int>(i)) % 2) ? "Run" : "Idle", 0.3f);
        engine.tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kCrowd);
}
BENCHMARK(BM_LegacyCrowdFrame)->Unit(benchmark::kMicrosecond);

} // namespace
