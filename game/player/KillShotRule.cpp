#include "game/player/KillShotRule.h"

namespace game {

bool KillShotRule::apply(const engine::Ray&) { return false; }

} // namespace game
