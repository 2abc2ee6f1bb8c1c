/*
 * Keeps the current mission in one slot shared by all callers.
 */
#include "kits/mission/MissionRequests.h"

#include "kits/core/ServiceSlot.h"

namespace kits {

namespace {
// The function-local static is built on first use, so callers during static initialisation find it
// ready.
ServiceSlot<MissionRequests>& slot() {
    static ServiceSlot<MissionRequests> s;
    return s;
}
} // namespace

MissionRequests* MissionRequests::current() { return slot().get(); }
void MissionRequests::setCurrent(MissionRequests* mission) { slot().set(mission); }
void MissionRequests::clearCurrent(MissionRequests* mission) { slot().clear(mission); }

} // namespace kits
