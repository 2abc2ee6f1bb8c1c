/*
 * Runs a button's onClick list if the button is interactable, holding a ControlScope open for the
 * whole call.
 */
#include "engine/ui/Button.h"

#include "engine/input/VirtualInput.h"
#include "engine/reflect/Registry.h"

namespace engine {

void Button::click() {
    if (!isInteractable()) return;
    VirtualInput::ControlScope player(*this, "Click");
    onClick.invoke();
}

LONGSHOT_COMPONENT(Button) { type.base<Selectable>().field("onClick", &Button::onClick).op("Click", &Button::click); }

} // namespace engine
