/*
 * Finds a group's toggles by searching the live objects on each call, so there is no member list
 * to keep up to date. Switching the others off goes through their own setters, which consult the
 * group again.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : findObjectsOfType<Toggle>())
        if (t->enabled() && t->group() == this) out.push_back(t);
    return out;
}

bool ToggleGroup::anyTogglesOn(const Toggle* except) const {
    for (Toggle* t : toggles())
        if (t != except && t->isOn()) return true;
    return false;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Without this, the last toggle still on would refuse to switch off.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) notify ? t->setIsOn(false) : t->setIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}

void ToggleGroup::notifyToggleOn(Toggle& on, bool notify) {
    for (Toggle* t : toggles())
        if (t != &on) notify ? t->setIsOn(false) : t->setIsOnWithoutNotify(false);
}

void ToggleGroup::Start() {
    if (allowSwitchOff) return;
    auto members = toggles();
    if (members.empty()) return;
    for (Toggle* t : members)
        if (t->isOn()) {
            // The first one found on stays on, and its own event does not run because its state is
            // unchanged.
            notifyToggleOn(*t, true);
            return;
        }
    members.front()->setIsOn(true);
}

LONGSHOT_COMPONENT(ToggleGroup) { type.field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

} // namespace engine
