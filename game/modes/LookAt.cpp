/*
 * Stores the object passed by the registered operation; each call replaces the previous one.
 */
#include "game/modes/LookAt.h"

#include "engine/reflect/Registry.h"

namespace game {

void LookAt::SetLookObject(engine::GameObject* obj) { lookObject_ = obj; }

LONGSHOT_COMPONENT(LookAt) { type.op("SetLookObject", &LookAt::SetLookObject); }

} // namespace game
