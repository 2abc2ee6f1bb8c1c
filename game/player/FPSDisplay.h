#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// A frame-time readout across the top of the screen, for checking performance on a device. It
// writes into the label on its own object; the front end draws it.
class FPSDisplay : public engine::Component {
public:
    void Update() override;

    // "16.7 ms (60 fps)" for the smoothed frame time.
    std::string label() const;
    float smoothedFrameTime() const { return deltaTime; }

private:
    float deltaTime = 0.0f;
};

} // namespace game
