/*
 * Holds the current handover provider in one function-local slot, built on first use; clearing
 * with a provider that has since been replaced leaves the newer one installed.
 */
#include "kits/bullet/FinalCameraHandover.h"

#include "kits/core/ServiceSlot.h"

namespace kits {

namespace {
ServiceSlot<FinalCameraHandover>& slot() {
    static ServiceSlot<FinalCameraHandover> s;
    return s;
}
} // namespace

FinalCameraHandover* FinalCameraHandover::current() { return slot().get(); }
void FinalCameraHandover::setCurrent(FinalCameraHandover* handover) { slot().set(handover); }
void FinalCameraHandover::clearCurrent(FinalCameraHandover* handover) { slot().clear(handover); }

} // namespace kits
