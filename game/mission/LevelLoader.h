#pragma once

#include "engine/core/Component.h"

namespace game {

// Copies the story level being played into the gameplay scene, by content path, and records the
// start of the level.
class LevelLoader : public engine::Component {
public:
    int levelToLoad = 0;
    bool testingGame = false;
    engine::Ref<engine::GameObject> enviromentParent;

    void Start() override;

    // "Map 1/Missions/Level (3)" and the like; empty environment path for story three.
    static std::string missionPath(int mode, int level);
    static std::string environmentPath(int mode, int level);

private:
    void loadLevel(int mode);
    void recordStart(int mode);
};

} // namespace game
