#pragma once

#include "engine/core/Component.h"
#include "engine/runtime/Providers.h"
#include "game/services/GamesService.h"

#include <cstdint>
#include <string>

namespace game {

// Which of the games service's screens to open once signed in.
enum class SignPurpose : std::int32_t { Achivement = 0, Leaderboard = 1 };

// The games-service controller, one for the whole run (a later copy removes itself): one operation
// per achievement and leaderboard, and a sign-in that opens the service's screens. The ids are
// settings (achievementLogin, achievementCollector, achievementTheHunter, achievementTheExecutioner,
// achievementBloodThrust, leaderboardHeadShots, leaderboardMaxScore) unless the content sets them.
// After each sign-in it reports what the profile has earned: Login at once, Collector by the
// snipers owned, TheHunter and BloodThrust by enemies killed, TheExecutioner by head shots, and the
// head-shot count and survival high score to the two leaderboards.
class PlayServices : public engine::Component, public GamesService {
public:
    static inline engine::Instance<PlayServices> instance;

    std::string achievementLogin;
    std::string achievementCollector;
    std::string achievementTheHunter;
    std::string achievementTheExecutioner;
    std::string achievementBloodThrust;
    std::string leaderboardHeadShots;
    std::string leaderboardMaxScore;
    int snipers = 17;
    int hunterKills = 50;
    int executionerHeadshots = 25;
    int bloodThrustKills = 250;

    void Awake() override;

    void Achivement_Login(double value);
    void Achivement_Collector(double value);
    void Achivement_TheHunter(double value);
    void Achivement_TheExecutioner(double value);
    void Achivement_BloodThrust(double value);
    void Leaderboard_HeadShots(long killNum);
    void Leaderboard_MaxScore(long score);

    void Initialization() {}
    void SignIn() {}
    // The main menu's achievements and leaderboard buttons: sign in if needed, then the screen.
    void ShowAchievementUI() override;
    void ShowLeaderboardUI() override;

private:
    void SignIn(SignPurpose p);
    void openScreen(SignPurpose p);
    void reportProgress(const std::string& id, double value);
    void reportScore(const std::string& id, long score);
    void reportFromProfile();

    bool duplicate_ = false;
};

} // namespace game
