/*
 * Turns pointer drags into mouse-axis input. pointerDown stores a starting position, pointerMove
 * adds the scaled movement since the stored one, and pointerUp or cancel forgets it. Moves of a
 * pointer that was refused at the press are ignored.
 */
#include "app/desktop/ui/TouchControls.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "kits/weapon/PlayerMotor.h"

namespace app::ui {

bool TouchControls::active() const {
    return engine::Input::device() == engine::InputDevice::Touch && engine::findObjectOfType<kits::PlayerMotor>() != nullptr;
}

bool TouchControls::pointerDown(PointerId pointer, engine::Vec2 at, bool overInterface) {
    if (!active() || overInterface) return false;
    pointers_[pointer] = at;
    return true;
}

void TouchControls::pointerMove(PointerId pointer, engine::Vec2 at, engine::VirtualInput& input) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    // A 50 pixel drag adds 5 units in a window 1080 high, and 2.5 in one 2160 high.
    const engine::Vec2 d = (at - it->second) * lookScale();
    input.addAxisDelta(engine::VirtualInput::kMouseX, d.x);
    input.addAxisDelta(engine::VirtualInput::kMouseY, d.y);
    it->second = at;
}

bool TouchControls::pointerUp(PointerId pointer) { return pointers_.erase(pointer) > 0; }

void TouchControls::cancel() { pointers_.clear(); }

} // namespace app::ui
