#pragma once

#include "engine/core/EventList.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

// An on-screen control that holds a virtual button or key down for as long as a finger (or the
// mouse) presses it: the fire and breath controls of play. onPress runs once per press.
class TouchButton : public Selectable {
public:
    std::string button; // virtual button held while pressed ("Fire1"); empty for none
    std::string key;    // key held while pressed ("LeftShift"); empty for none
    EventList onPress;

    void press();
    void release();
    bool held() const { return presses_ > 0; }

    void OnDisable() override;

private:
    int presses_ = 0; // pointers on it now
};

} // namespace engine
