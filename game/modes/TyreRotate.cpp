/*
 * Turns up to four listed wheels by one common step per frame while `move` is set. Start only
 * warns about a short list, and Move switches the spin on and off.
 */
#include "game/modes/TyreRotate.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"

#include <algorithm>

namespace game {

void TyreRotate::Start() {
    if (tyres.size() < kWheels)
        engine::log::warn("'{}': {} of {} wheels set; the missing ones stay still", gameObject().name(), tyres.size(), kWheels);
}

void TyreRotate::Update() {
    if (!move) return;
    const engine::Vec3 turn = rotationVector * speed;
    // Entries past the fourth are ignored, and a short list is read only to its end.
    const std::size_t wheels = std::min(tyres.size(), kWheels);
    for (std::size_t i = 0; i < wheels; ++i)
        if (engine::GameObject* wheel = tyres[i].get()) wheel->transform().rotate(turn);
}

void TyreRotate::Move(bool m) { move = m; }

LONGSHOT_COMPONENT(TyreRotate) {
    type.field("rotationVector", &TyreRotate::rotationVector)
        .field("tyres", &TyreRotate::tyres)
        .field("speed", &TyreRotate::speed)
        .field("move", &TyreRotate::move)
        .op("Move", &TyreRotate::Move);
}

} // namespace game
