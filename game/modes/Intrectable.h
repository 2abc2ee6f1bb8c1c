#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

#include <vector>

namespace game {

// A prop that runs scene reactions when it is shot to pieces.
class Intrectable : public engine::Component {
public:
    std::vector<engine::EventList> events;

    // Runs every non-empty list, in order.
    void TriggerEvent();
};

} // namespace game
