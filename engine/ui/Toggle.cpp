/*
 * Flips a toggle, shows its check mark and keeps it in agreement with its group. Taps and setters
 * meet in set, which asks the group before switching off and tells it after switching on; the
 * group answers by calling back into the other toggles' setters.
 */
#include "engine/ui/Toggle.h"

#include "engine/input/VirtualInput.h"
#include "engine/reflect/Registry.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::click() {
    if (!isInteractable()) return;
    VirtualInput::ControlScope player(*this, "Click");
    setIsOn(!isOn_);
}

void Toggle::set(bool on, bool notify) {
    // Also stops the group's calls from going round again, as toggles already off return here.
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !on && !g->allowSwitchOff && !g->anyTogglesOn(this)) return;
    // The state must be stored before the group is told: the others may switch off only if
    // anyTogglesOn already finds this one on.
    isOn_ = on;
    if (grouped && on) g->notifyToggleOn(*this, notify);
    updateGraphic();
    if (notify) onValueChanged.invoke();
}

void Toggle::setGroup(ToggleGroup* group) {
    group_ = group;
    // set tells the group only on a change, so a toggle that joins while on has to announce
    // itself.
    if (group && isOn_ && isActiveAndEnabled() && group->isActiveAndEnabled()) group->notifyToggleOn(*this, true);
}

void Toggle::updateGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

// A loaded isOn is written straight to the field, so the graphic is matched to it here.
void Toggle::Awake() { updateGraphic(); }

void Toggle::OnEnable() {
    // Coming back on while on takes the group's place from whichever toggle held it.
    if (ToggleGroup* g = group_.get(); g && isOn_ && g->isActiveAndEnabled()) g->notifyToggleOn(*this, true);
}

struct ToggleFields {
    static void declare(TypeBuilder<Toggle>& type) {
        type.base<Selectable>()
            .field("isOn", &Toggle::isOn_)
            .field("group", &Toggle::group_)
            .field("graphic", &Toggle::graphic)
            .field("onValueChanged", &Toggle::onValueChanged)
            .op("SetIsOn", &Toggle::setIsOn)
            .op("Click", &Toggle::click);
    }
};

LONGSHOT_COMPONENT(Toggle) { ToggleFields::declare(type); }

} // namespace engine
