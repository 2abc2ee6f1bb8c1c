#include "game/opponents/HideArrowAfterEnemyDie.h"

#include "engine/reflect/Registry.h"

namespace game {

void HideArrowAfterEnemyDie::Start() {
    subscription_.subscribe(reactionNotification(PerformActionOn::AfterEnemyDies, true), this, &HideArrowAfterEnemyDie::HideMe);
}

// Hiding the arrow is also what ends its subscription.
void HideArrowAfterEnemyDie::OnDisable() { subscription_.drop(); }

void HideArrowAfterEnemyDie::HideMe() { gameObject().setActive(false); }

LONGSHOT_COMPONENT(HideArrowAfterEnemyDie) { type.op("HideMe", &HideArrowAfterEnemyDie::HideMe); }

} // namespace game
