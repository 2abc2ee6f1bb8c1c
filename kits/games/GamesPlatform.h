#pragma once

#include "engine/runtime/Providers.h"

#include <functional>
#include <string>

namespace kits {

// The games service: the local player's sign-in, achievements with progress (0 to 100, 100 is
// unlocked), leaderboards with scores, and the service's own achievements and leaderboard screens.
// Results arrive on the main thread.
class GamesPlatform {
public:
    virtual ~GamesPlatform() = default;

    static inline engine::Instance<GamesPlatform> instance;

    using Done = std::function<void(bool success)>;

    virtual bool isSignedIn() const = 0;
    virtual void signIn(Done done) = 0;
    virtual void reportProgress(const std::string& achievementId, double progress, Done done) = 0;
    virtual void reportScore(long long score, const std::string& leaderboardId, Done done) = 0;
    virtual void showAchievementsUI() = 0;
    virtual void showLeaderboardUI() = 0;
};

} // namespace kits
