#pragma once

#include "engine/core/Component.h"
#include "game/frontend/LevelSelect.h"

namespace game {

// Resets the level selection's panels whenever its object is activated.
class LevelReseter : public engine::Component {
public:
    engine::Ref<LevelSelect> levelSelection;
    void OnEnable() override {
        if (levelSelection) levelSelection->HidePanels();
    }
};

} // namespace game
