#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

// Activates one of its objects, chosen at random, before the first frame.
class RandomPlayer : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> players;
    void Start() override;
};

} // namespace game
