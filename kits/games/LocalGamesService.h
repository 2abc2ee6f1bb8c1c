#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "kits/games/AchievementRow.h"
#include "kits/games/GamesPlatform.h"
#include "kits/games/GamesStore.h"
#include "kits/games/LeaderboardColumn.h"

#include <memory>
#include <string>
#include <vector>

namespace kits {

// The game's own games service, without a network: the local player (the profile's name under
// `playerNameKey`) signs in on a sign-in panel, and achievements and scores go to the service's
// own store (GamesStore, installed by the front end; without one they last the run). Its
// achievements and leaderboard screens show what the store holds. A copy installs itself as the
// service unless one is already installed.
class LocalGamesService : public engine::Component, public GamesPlatform {
public:
    std::string playerNameKey = "PlayerName";
    engine::Ref<engine::GameObject> signInPanel;
    engine::Ref<engine::Text> signInText;
    engine::Ref<engine::GameObject> achievementsPanel;
    engine::Ref<engine::GameObject> leaderboardPanel;
    std::vector<engine::Ref<AchievementRow>> achievements;
    std::vector<engine::Ref<LeaderboardColumn>> leaderboards;

    void Awake() override;

    bool isSignedIn() const override;
    void signIn(Done done) override;
    void reportProgress(const std::string& achievementId, double progress, Done done) override;
    void reportScore(long long score, const std::string& leaderboardId, Done done) override;
    void showAchievementsUI() override;
    void showLeaderboardUI() override;

    // The controls of its panels.
    void ConfirmSignIn();
    void CancelSignIn();
    void CloseAchievements();
    void CloseLeaderboard();

    std::string playerName() const;

private:
    GamesStore& store() const;
    void finishSignIn(bool success);

    Done pendingSignIn_;
    mutable std::unique_ptr<GamesStore> runStore_; // when the front end installed none
};

} // namespace kits
