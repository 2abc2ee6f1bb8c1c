/*
 * Runs the configured event lists on request; nothing records a run, so every TriggerEvent call
 * repeats them.
 */
#include "game/modes/Intrectable.h"

#include "engine/reflect/Registry.h"

namespace game {

void Intrectable::TriggerEvent() {
    for (const engine::EventList& list : events)
        if (!list.empty()) list.invoke();
}

LONGSHOT_COMPONENT(Intrectable) { type.field("events", &Intrectable::events).op("TriggerEvent", &Intrectable::TriggerEvent); }

} // namespace game
