#include "game/frontend/LevelSelect.h"

#include "engine/reflect/Registry.h"

namespace game {

void LevelSelect::HidePanels() {
    for (auto* panel : {&storyPanel_One, &storyPanel_Two, &storyPanel_Three, &sideBar})
        if (*panel) (*panel)->setActive(false);
}

LONGSHOT_COMPONENT(LevelSelect) {
    type.field("storySelection", &LevelSelect::storySelection)
        .field("storyPanel_One", &LevelSelect::storyPanel_One)
        .field("storyPanel_Two", &LevelSelect::storyPanel_Two)
        .field("storyPanel_Three", &LevelSelect::storyPanel_Three)
        .field("sideBar", &LevelSelect::sideBar)
        .op("HidePanels", &LevelSelect::HidePanels);
}

} // namespace game
