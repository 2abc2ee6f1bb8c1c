#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace game {

// Varied clothes for a crowd made from one template: on start, the meshes under the character
// painted `shirtColor` take one of `shirts` and those painted `trouserColor` one of `trousers`,
// picked by where the character stands, so a placed crowd looks the same on every run.
class Outfit : public engine::Component {
public:
    engine::Vec3 shirtColor{0, 0, 0};
    engine::Vec3 trouserColor{0, 0, 0};
    std::vector<engine::Vec3> shirts;
    std::vector<engine::Vec3> trousers;

    void Start() override;
};

} // namespace game
