#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff). Members are the
// active toggles whose group is this one.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    std::vector<Toggle*> toggles() const;
    // Any member other than `except` is on.
    bool anyTogglesOn(const Toggle* except = nullptr) const;
    void setAllTogglesOff(bool notify = true);

    // Called by a member that came on: the others go off.
    void notifyToggleOn(Toggle& on, bool notify);

    // Before the first frame, a group that must have one on gets its first member switched on
    // when none is, and keeps only the first of several.
    void Start() override;
};

} // namespace engine
