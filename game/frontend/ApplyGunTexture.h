#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <vector>

namespace game {

// Puts the selected skin's material on its object's renderer whenever the object appears.
class ApplyGunTexture : public engine::Component {
public:
    std::vector<engine::Material> mats; // by skin index

    void OnEnable() override;
};

} // namespace game
