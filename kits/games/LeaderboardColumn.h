#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "kits/games/GamesStore.h"

#include <string>
#include <vector>

namespace kits {

// One leaderboard on the games service's leaderboard screen (its id is the value of the setting
// named `idSetting`): the best scores, one line each.
class LeaderboardColumn : public engine::Component {
public:
    std::string idSetting;
    std::string title;
    int rows = 10;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> scoresText;

    std::string leaderboardId() const;
    void show(const std::vector<GamesStore::Score>& scores);
};

} // namespace kits
