/*
 * Turns its own object by a fixed step per frame, so the spin follows the frame rate.
 */
#include "game/modes/TyreRotation.h"

#include "engine/reflect/Registry.h"

namespace game {

void TyreRotation::Update() { transform().rotate(rotationVector * speed); }

LONGSHOT_COMPONENT(TyreRotation) {
    type.field("rotationVector", &TyreRotation::rotationVector).field("speed", &TyreRotation::speed);
}

} // namespace game
