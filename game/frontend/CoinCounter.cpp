#include "game/frontend/CoinCounter.h"

#include "engine/reflect/Registry.h"
#include "game/mission/GameStateManager.h"

#include <string>

namespace game {

void CoinCounter::Start() {
    if (GameStateManager* mission = GameStateManager::instance.get()) coinCount = mission->levelCash;
}

void CoinCounter::Update() {
    if (currentCount > coinCount) return;
    if (iterationText) iterationText->text = std::to_string(currentCount);
    currentCount += 20;
}

LONGSHOT_COMPONENT(CoinCounter) {
    type.field("coinCount", &CoinCounter::coinCount).field("iterationText", &CoinCounter::iterationText);
}

} // namespace game
