#pragma once

#include "engine/core/Transform.h"
#include "engine/runtime/Providers.h"

namespace kits {

// Where a bullet whose activate-final-camera flag is set hands the shot over when it strikes a
// hit receiver. The game's final camera implements it and installs itself as the instance at creation.
class FinalCameraHandover {
public:
    virtual ~FinalCameraHandover() = default;
    virtual void ActiveFinalCamera(engine::Transform& target) = 0;

    // Null when the scene has no final camera (or its object was destroyed).
    static inline engine::Instance<FinalCameraHandover> instance;
};

} // namespace kits
