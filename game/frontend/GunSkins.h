#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

// The skins panel: one object per skin, the chosen one shown. Each time the panel opens, skin 0
// becomes the selected skin.
class GunSkins : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> guns;
    int counter = 0;

    void OnEnable() override;

    void ActiveGun(int index);
};

} // namespace game
