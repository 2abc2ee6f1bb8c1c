/*
 * Picks one object at start and activates it; the other objects are not touched, so they should
 * begin inactive.
 */
#include "game/mission/RandomPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"

namespace game {

void RandomPlayer::Start() {
    if (players.empty()) {
        engine::log::error("RandomPlayer on '{}' has no objects to choose from", gameObject().name());
        return;
    }
    // Relies on the upper bound being excluded: three players give 0, 1 or 2.
    const int index = engine::Random::range(0, static_cast<int>(players.size()));
    if (auto& chosen = players[static_cast<std::size_t>(index)]) chosen->setActive(true);
}

LONGSHOT_COMPONENT(RandomPlayer) { type.field("players", &RandomPlayer::players); }

} // namespace game
