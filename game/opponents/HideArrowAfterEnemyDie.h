#pragma once

#include "engine/core/Component.h"
#include "game/opponents/PerformActionOn.h"

namespace game {

// An arrow marker that disappears at the first enemy death, whichever enemy it is.
class HideArrowAfterEnemyDie : public engine::Component {
public:
    void Start() override;
    void OnDisable() override;

    void HideMe();

private:
    ReactionSubscription subscription_;
};

} // namespace game
