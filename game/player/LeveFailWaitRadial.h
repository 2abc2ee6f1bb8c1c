#pragma once

#include "engine/core/Component.h"
#include "engine/runtime/RunStatics.h"
#include "engine/ui/Image.h"

namespace game {

// A radial wait indicator that empties in 5 seconds of game time and then raises `Radial`.
class LeveFailWaitRadial : public engine::Component {
public:
    using WaitRadial = engine::RunEvent<>;
    static inline WaitRadial Radial;

    engine::Ref<engine::Image> radial;

    void OnEnable() override;
    void Update() override;

    // Stops and hides the indicator.
    void Stop();

private:
    bool stop = false;
};

} // namespace game
