#include "engine/ui/TouchButton.h"

#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"

namespace engine {

void TouchButton::press() {
    if (!isInteractable()) return;
    if (presses_++ > 0) return; // a second finger on it changes nothing
    if (!button.empty()) Input::pressButton(button);
    if (auto k = keyCodeFromName(key)) Input::pressKey(*k);
    onPress.invoke();
}

void TouchButton::release() {
    if (presses_ == 0 || --presses_ > 0) return;
    if (!button.empty()) Input::releaseButton(button);
    if (auto k = keyCodeFromName(key)) Input::releaseKey(*k);
}

// A control that disappears under a finger lets go of what it held.
void TouchButton::OnDisable() {
    while (presses_ > 0) release();
}

LONGSHOT_COMPONENT(TouchButton) {
    type.base<Selectable>()
        .field("button", &TouchButton::button)
        .field("key", &TouchButton::key)
        .field("onPress", &TouchButton::onPress);
}

} // namespace engine
