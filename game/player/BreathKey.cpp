/*
 * Passes each press of Left Shift on to the lungs once, not every frame it is held.
 */
#include "game/player/BreathKey.h"

#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"

namespace game {

void BreathKey::Update() {
    if (engine::Input::getKeyDown(engine::KeyCode::LeftShift))
        if (LungsSettings* l = lungs.get()) l->OffNoise();
}

LONGSHOT_COMPONENT(BreathKey) { type.field("lungs", &BreathKey::lungs); }

} // namespace game
