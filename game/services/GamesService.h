#pragma once

namespace game {

// What the menus need of the run-long games-service controller: its own achievements and
// leaderboard screens. The controller registers itself as current while it lives; the menus test
// current() and do nothing when there is none.
class GamesService {
public:
    virtual ~GamesService() = default;

    static GamesService* current();
    static void setCurrent(GamesService* service);

    virtual void ShowAchievementUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

} // namespace game
