/*
 * Plays timed cues from one coroutine begun in Start. The cues are put in time order, each waits
 * for its moment, and after the full length the mission controller can be told that the scene is
 * complete.
 */
#include "game/mission/CutSceneTimeline.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "game/mission/GameStateManager.h"

#include <algorithm>

namespace game {

void CutSceneTimeline::Start() { startCoroutine(play()); }

engine::Routine CutSceneTimeline::play() {
    // Pointers are sorted, so the authored list keeps its order; cues must not be resized while
    // they are in use.
    std::vector<const CutSceneCue*> order;
    for (const CutSceneCue& c : cues) order.push_back(&c);
    // Stable, so cues with equal times fire in authored order.
    std::stable_sort(order.begin(), order.end(), [](const CutSceneCue* a, const CutSceneCue* b) { return a->time < b->time; });
    const double start = engine::Time::time();
    for (const CutSceneCue* cue : order) {
        // Measured from the common start: cues at 1 and 3 seconds fire then, not at 1 and 4.
        co_await engine::waitUntil([start, cue] { return engine::Time::time() - start >= cue->time; });
        cue->events.invoke();
    }
    co_await engine::waitUntil([this, start] { return engine::Time::time() - start >= length; });
    if (completeAtEnd && GameStateManager::instance) GameStateManager::instance->CutSceneCompleted();
}

[[maybe_unused]] static const bool cueRegistered =
    engine::registerStruct<CutSceneCue>("CutSceneCue", [](engine::StructBuilder<CutSceneCue>& s) {
        s.field("time", &CutSceneCue::time).field("events", &CutSceneCue::events);
    });

LONGSHOT_COMPONENT(CutSceneTimeline) {
    type.field("cues", &CutSceneTimeline::cues)
        .field("length", &CutSceneTimeline::length)
        .field("completeAtEnd", &CutSceneTimeline::completeAtEnd);
}

} // namespace game
