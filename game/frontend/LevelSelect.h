#pragma once

#include "engine/core/Component.h"
#include "engine/runtime/RunStatics.h"

namespace game {

// The level-selection screen's controller. `showLevelSelection` lives for the whole run: when set,
// opening the screen goes straight to the level list of the campaign under "Map".
class LevelSelect : public engine::Component {
public:
    static inline engine::RunStatic<bool> showLevelSelection{false};
    engine::Ref<engine::GameObject> storySelection;
    engine::Ref<engine::GameObject> storyPanel_One;
    engine::Ref<engine::GameObject> storyPanel_Two;
    engine::Ref<engine::GameObject> storyPanel_Three;
    engine::Ref<engine::GameObject> sideBar;

    void OnDisable() override { HidePanels(); }
    // Hides the three level panels and the side bar (not the campaign choice).
    void HidePanels();
};

} // namespace game
