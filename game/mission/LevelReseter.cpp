/*
 * Registers the component's one field, levelSelection, under its own name.
 */
#include "game/mission/LevelReseter.h"

#include "engine/reflect/Registry.h"

namespace game {

LONGSHOT_COMPONENT(LevelReseter) { type.field("levelSelection", &LevelReseter::levelSelection); }

} // namespace game
