#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

enum class WhichTutorial : int { MainMenu = 0, WeaponSelection = 1, LevelSelection = 2, GamePlay = 3 };

// A timed sequence of hint pages: each page shows for waitForNextTut seconds of game time, the last
// one too, then the tutorial hides itself. It runs every time it is activated.
class Tutorial : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> tutorials;
    float waitForNextTut = 2.0f;
    WhichTutorial type = WhichTutorial::MainMenu;

    void OnEnable() override;

private:
    void showPage(std::size_t page);
    engine::Routine run();
};

} // namespace game
