#include "game/frontend/CoinCounter.h"

#include "engine/reflect/Registry.h"
#include "game/mission/GameStateManager.h"

#include <algorithm>
#include <string>

namespace game {

void CoinCounter::Start() {
    if (GameStateManager* mission = GameStateManager::instance.get()) coinCount = mission->levelCash;
}

// The last step lands on the cash itself, so the count never ends short of what was earned.
void CoinCounter::Update() {
    if (currentCount > coinCount) return;
    if (iterationText) iterationText->text = std::to_string(currentCount);
    if (currentCount == coinCount) {
        ++currentCount; // done
        return;
    }
    currentCount = std::min(currentCount + 20, coinCount);
}

LONGSHOT_COMPONENT(CoinCounter) {
    type.field("coinCount", &CoinCounter::coinCount).field("iterationText", &CoinCounter::iterationText);
}

} // namespace game
