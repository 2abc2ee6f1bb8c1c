#pragma once

#include "engine/runtime/Providers.h"

namespace game {

// What the menus need of the run-long games-service controller: its own achievements and
// leaderboard screens. The controller installs itself as the instance while it lives; the menus
// test the instance and do nothing when there is none.
class GamesService {
public:
    virtual ~GamesService() = default;

    static inline engine::Instance<GamesService> instance;

    virtual void ShowAchievementUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

} // namespace game
