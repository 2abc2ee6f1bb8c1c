#pragma once

#include "engine/core/Component.h"
#include "game/frontend/GunSkin.h"

#include <vector>

namespace game {

// A skin test key: Space puts every listed skin's textures on its rifle parts.
class SniperTexture : public engine::Component {
public:
    std::vector<GunSkin> attributes;

    void Update() override;

    void ChangeTexture();
};

} // namespace game
