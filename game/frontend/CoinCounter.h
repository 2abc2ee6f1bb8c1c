#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

// Counts the mission's cash up on a label of the success screen, 20 a frame, ending on the cash.
class CoinCounter : public engine::Component {
public:
    int coinCount = 10;
    engine::Ref<engine::Text> iterationText;

    void Start() override;
    void Update() override;

private:
    int currentCount = 0;
};

} // namespace game
