#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace game {

// Settings object at the root of a level's content: hands the level's settings and one of its
// player variants, chosen at random, to the mission controller.
class LevelManager : public engine::Component {
public:
    bool useTime = true;
    float seconds = 59;
    float minutes = 4;
    bool haveCutScene = false;
    bool mustWatchCutScene = false;
    engine::Ref<engine::GameObject> cutSceneCam;
    bool playButton = false;
    float skipTime = 4;
    float playGame = 6;
    int onLevelCompleteCash = 0;
    int setThreeToUseAction = 3;
    bool isFightWithPlayer = false;
    std::vector<engine::Ref<engine::GameObject>> player;
    // Read by nothing; kept for the designers' minimap switch and tint.
    bool useMiniMap = false;
    engine::Vec4 color{1, 1, 1, 1};

    void Start() override;
    void OnDisable() override;
    void CutSceneCompleted();
};

} // namespace game
