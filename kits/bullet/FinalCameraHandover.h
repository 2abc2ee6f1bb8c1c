#pragma once

#include "engine/core/Transform.h"

namespace kits {

// Where a bullet whose activate-final-camera flag is set hands the shot over when it strikes a
// hit receiver. The game's final camera implements it and installs itself at creation.
class FinalCameraHandover {
public:
    virtual ~FinalCameraHandover() = default;
    virtual void ActiveFinalCamera(engine::Transform& target) = 0;

    // Null when the scene has no final camera (or its object was destroyed).
    static FinalCameraHandover* current();
    static void setCurrent(FinalCameraHandover* handover);
    static void clearCurrent(FinalCameraHandover* handover);
};

} // namespace kits
