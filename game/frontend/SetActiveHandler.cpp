/*
 * Schedules delayed switches of four object lists, each with its own delay. Enabling the component
 * queues one call that activates a list and one that deactivates another, and disabling it queues
 * a second such pair. The queued methods read their list when they run, not when they are
 * scheduled.
 */
#include "game/frontend/SetActiveHandler.h"

#include "engine/reflect/Registry.h"
#include "game/frontend/MenuControls.h"

namespace game {

namespace {
void setAll(const SetActiveHandler::Objects& objects, bool active) {
    // A missing entry is skipped by setObjectActive and does not stop the rest of the list.
    for (const auto& o : objects) setObjectActive(o, active);
}
} // namespace

void SetActiveHandler::OnEnable() {
    // For an object in both lists the delays decide the outcome: with 0 to enable and 3 to
    // disable, it appears and goes again 3 later.
    invoke(&SetActiveHandler::EnableOnEnable, enableOnEnableTime);
    invoke(&SetActiveHandler::DisableOnEnable, disableOnEnableTime);
}

void SetActiveHandler::OnDisable() {
    invoke(&SetActiveHandler::EnableOnDisable, enableOnDisableTime);
    invoke(&SetActiveHandler::DisableOnDisable, disableOnDisableTime);
}

// These four also work as direct calls, registered below, and then switch their list without the
// delay.
void SetActiveHandler::EnableOnEnable() { setAll(enableOnEnable, true); }
void SetActiveHandler::DisableOnEnable() { setAll(disableOnEnable, false); }
void SetActiveHandler::EnableOnDisable() { setAll(enableOnDisable, true); }
void SetActiveHandler::DisableOnDisable() { setAll(disableOnDisable, false); }

LONGSHOT_COMPONENT(SetActiveHandler) {
    type.field("enableOnEnableTime", &SetActiveHandler::enableOnEnableTime)
        .field("enableOnEnable", &SetActiveHandler::enableOnEnable)
        .field("disableOnEnableTime", &SetActiveHandler::disableOnEnableTime)
        .field("disableOnEnable", &SetActiveHandler::disableOnEnable)
        .field("enableOnDisableTime", &SetActiveHandler::enableOnDisableTime)
        .field("enableOnDisable", &SetActiveHandler::enableOnDisable)
        .field("disableOnDisableTime", &SetActiveHandler::disableOnDisableTime)
        .field("disableOnDisable", &SetActiveHandler::disableOnDisable)
        .op("EnableOnEnable", &SetActiveHandler::EnableOnEnable)
        .op("DisableOnEnable", &SetActiveHandler::DisableOnEnable)
        .op("EnableOnDisable", &SetActiveHandler::EnableOnDisable)
        .op("DisableOnDisable", &SetActiveHandler::DisableOnDisable);
}

} // namespace game
