/*
 * Reports achievements and scores to the games platform and opens its screens. Both screen
 * operations go through SignIn: a player already signed in gets a report from the profile and then
 * the screen, while anyone else signs in first and the same steps follow in the callback. Progress
 * is worked out afresh from the saved totals on each pass, so nothing about it is tracked here.
 * The platform is looked up at each use, and calls do nothing while there is none.
 */
#include "game/services/PlayServices.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/profile/PlayerPrefsManager.h"
#include "kits/games/GamesPlatform.h"

#include <algorithm>

namespace game {

namespace {

void fillFromSetting(std::string& field, const char* key) {
    if (field.empty()) field = engine::Engine::current().settings().get(key);
}

// The share of a goal reached, held within 0 to 100: 30 of 50 gives 60, and 300 of 250 gives 100
// rather than 120. A goal of zero or less counts as reached, which also avoids dividing by zero.
double percent(long long have, int goal) {
    return goal > 0 ? std::clamp(100.0 * static_cast<double>(have) / goal, 0.0, 100.0) : 100.0;
}

} // namespace

void PlayServices::Awake() {
    // The test is on the interface's instance, so any other running GamesService makes this copy
    // give way. Returning here, before the assignments below, leaves the running controller
    // installed.
    if (GamesService* running = GamesService::instance.get(); running && running != this) {
        duplicate_ = true;
        engine::destroy(&gameObject());
        return;
    }
    instance = this;
    // ServiceStarter tests this instance, so it must be set for a later scene not to spawn a
    // second controller.
    GamesService::instance = this;
    engine::dontDestroyOnLoad(&gameObject());
    fillFromSetting(achievementLogin, "achievementLogin");
    fillFromSetting(achievementCollector, "achievementCollector");
    fillFromSetting(achievementTheHunter, "achievementTheHunter");
    fillFromSetting(achievementTheExecutioner, "achievementTheExecutioner");
    fillFromSetting(achievementBloodThrust, "achievementBloodThrust");
    fillFromSetting(leaderboardHeadShots, "leaderboardHeadShots");
    fillFromSetting(leaderboardMaxScore, "leaderboardMaxScore");
}

// The platform's answer is dropped by the empty callback, so callers never learn whether a report
// arrived.
void PlayServices::reportProgress(const std::string& id, double value) {
    if (kits::GamesPlatform* service = kits::GamesPlatform::instance.get()) service->reportProgress(id, value, [](bool) {});
}

// A failure while reporting a score is dropped: the service answers false rather than throwing.
void PlayServices::reportScore(const std::string& id, long score) {
    if (kits::GamesPlatform* service = kits::GamesPlatform::instance.get()) service->reportScore(score, id, [](bool) {});
}

void PlayServices::Achivement_Login(double value) { reportProgress(achievementLogin, value); }
void PlayServices::Achivement_Collector(double value) { reportProgress(achievementCollector, value); }
void PlayServices::Achivement_TheHunter(double value) { reportProgress(achievementTheHunter, value); }
void PlayServices::Achivement_TheExecutioner(double value) { reportProgress(achievementTheExecutioner, value); }
void PlayServices::Achivement_BloodThrust(double value) { reportProgress(achievementBloodThrust, value); }
void PlayServices::Leaderboard_HeadShots(long killNum) { reportScore(leaderboardHeadShots, killNum); }
void PlayServices::Leaderboard_MaxScore(long score) { reportScore(leaderboardMaxScore, score); }

void PlayServices::ShowAchievementUI() { SignIn(SignPurpose::Achivement); }
void PlayServices::ShowLeaderboardUI() { SignIn(SignPurpose::Leaderboard); }

void PlayServices::SignIn(SignPurpose p) {
    kits::GamesPlatform* service = kits::GamesPlatform::instance.get();
    if (!service) return;
    if (service->isSignedIn()) {
        // Reporting comes first so that the current totals have been sent before the screen opens.
        reportFromProfile();
        return openScreen(p);
    }
    // The answer may come after this component is destroyed, so the callback holds an engine
    // reference and tests it instead of capturing this.
    engine::Ref<PlayServices> self(this);
    service->signIn([self, p](bool success) {
        PlayServices* play = self.get();
        if (!play) return;
        if (!success) return engine::log::warn("Error in Login");
        // Login is reported only after a sign-in made here; the path for a player already signed
        // in skips it.
        play->Achivement_Login(100);
        play->reportFromProfile();
        play->openScreen(p);
    });
}

void PlayServices::openScreen(SignPurpose p) {
    // Looked up again because the sign-in answer can come later, when the platform may have
    // changed.
    kits::GamesPlatform* service = kits::GamesPlatform::instance.get();
    if (!service) return;
    if (p == SignPurpose::Leaderboard)
        service->showLeaderboardUI();
    else
        service->showAchievementsUI();
}

void PlayServices::reportFromProfile() {
    using P = PlayerPrefsManager;
    int owned = 0;
    // Counts the unlock flags set for indices 0 to snipers - 1; 5 owned of 17 reports about 29.4
    // percent.
    for (int i = 0; i < snipers; ++i) owned += P::isSetFlag(P::GetUnlockPlayer(i));
    Achivement_Collector(percent(owned, snipers));
    // Kills feed two achievements with different goals: with the default goals, 50 kills complete
    // this one and bring BloodThrust to 20 percent.
    Achivement_TheHunter(percent(P::GetEnemyKilled(), hunterKills));
    Achivement_TheExecutioner(percent(P::GetHeadshot(), executionerHeadshots));
    Achivement_BloodThrust(percent(P::GetEnemyKilled(), bloodThrustKills));
    // No score is posted before there is one.
    if (const int headshots = P::GetHeadshot(); headshots > 0) Leaderboard_HeadShots(headshots);
    if (const int best = P::GetHighScore_Survival(); best > 0) Leaderboard_MaxScore(best);
}

LONGSHOT_COMPONENT(PlayServices) {
    // The cast on SignIn below picks the overload without parameters, since the name alone would
    // be ambiguous.
    type.field("achievementLogin", &PlayServices::achievementLogin)
        .field("achievementCollector", &PlayServices::achievementCollector)
        .field("achievementTheHunter", &PlayServices::achievementTheHunter)
        .field("achievementTheExecutioner", &PlayServices::achievementTheExecutioner)
        .field("achievementBloodThrust", &PlayServices::achievementBloodThrust)
        .field("leaderboardHeadShots", &PlayServices::leaderboardHeadShots)
        .field("leaderboardMaxScore", &PlayServices::leaderboardMaxScore)
        .field("snipers", &PlayServices::snipers)
        .field("hunterKills", &PlayServices::hunterKills)
        .field("executionerHeadshots", &PlayServices::executionerHeadshots)
        .field("bloodThrustKills", &PlayServices::bloodThrustKills)
        .op("Initialization", &PlayServices::Initialization)
        .op("SignIn", static_cast<void (PlayServices::*)()>(&PlayServices::SignIn))
        .op("ShowAchievementUI", &PlayServices::ShowAchievementUI)
        .op("ShowLeaderboardUI", &PlayServices::ShowLeaderboardUI);
}

} // namespace game
