#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/mission/GameData.h"
#include "kits/text/TextTyper.h"

namespace game {

// The objective panel of the level selection: mission number, the objective typed out, and the
// head-shot and level rewards.
class LevelObjective : public engine::Component {
public:
    engine::Ref<engine::Text> missionCounterText;
    engine::Ref<kits::TextTyper> objectiveText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Text> levelCashText;
    engine::AssetRef<GameData> gameData;
    int counter = 0;

    // story is 1, 2 or 3; other values do nothing.
    void SetObjectiveIndex(int index, int story);
    void StopTexting();
};

} // namespace game
