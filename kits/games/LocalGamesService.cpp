/*
 * Answers the game's sign-in, achievement and score requests from a local store, with panels in
 * place of a remote service's screens. A sign-in is asynchronous: signIn keeps the caller's
 * callback and opens the panel, and one of the panel's two controls later ends it through
 * finishSignIn. Reports are answered before the call returns. The two screens are refilled from
 * the store each time they open.
 */
#include "kits/games/LocalGamesService.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace kits {

namespace {

void setActive(engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

} // namespace

void LocalGamesService::Awake() {
    // The first copy to wake becomes the service; a later one leaves it in place but still hides
    // its own panels.
    if (!GamesPlatform::instance) GamesPlatform::instance = this;
    setActive(signInPanel, false);
    setActive(achievementsPanel, false);
    setActive(leaderboardPanel, false);
}

GamesStore& LocalGamesService::store() const {
    // Looked up on every call, so a store installed later takes over from the run's own, whose
    // contents are not carried across.
    if (GamesStore* installed = GamesStore::current()) return *installed;
    if (!runStore_) runStore_ = GamesStore::open(":memory:");
    return *runStore_;
}

std::string LocalGamesService::playerName() const {
    std::string name = engine::Engine::current().prefs().getString(playerNameKey);
    return name.empty() ? "Player" : name;
}

bool LocalGamesService::isSignedIn() const { return !store().signedInPlayer().empty(); }

void LocalGamesService::signIn(Done done) {
    if (isSignedIn()) {
        if (done) done(true);
        return;
    }
    // With no panel nobody could confirm, so the request fails at once instead of leaving the
    // caller waiting.
    if (!signInPanel) {
        if (done) done(false);
        return;
    }
    pendingSignIn_ = std::move(done);
    if (signInText) signInText->text = "Sign in to Longshot Games as " + playerName() + "?";
    signInPanel->setActive(true);
}

void LocalGamesService::ConfirmSignIn() { finishSignIn(store().signIn(playerName())); }

void LocalGamesService::CancelSignIn() { finishSignIn(false); }

void LocalGamesService::finishSignIn(bool success) {
    setActive(signInPanel, false);
    if (success) engine::log::info("games service: signed in as {}", playerName());
    // The callback is moved out and the member cleared before the call, so a callback that calls
    // signIn again can leave a new one pending without it being wiped here.
    if (Done done = std::move(pendingSignIn_)) {
        pendingSignIn_ = nullptr;
        done(success);
    }
}

void LocalGamesService::reportProgress(const std::string& achievementId, double progress, Done done) {
    // The checks run left to right: when signed out or given an empty id, the store is not touched
    // and the caller hears false.
    const bool ok = isSignedIn() && !achievementId.empty() && store().reportProgress(achievementId, progress);
    if (done) done(ok);
}

void LocalGamesService::reportScore(long long score, const std::string& leaderboardId, Done done) {
    const bool ok = isSignedIn() && !leaderboardId.empty() && store().reportScore(leaderboardId, store().signedInPlayer(), score);
    if (done) done(ok);
}

void LocalGamesService::showAchievementsUI() {
    for (engine::Ref<AchievementRow>& row : achievements)
        if (row) row->show(store().progress(row->achievementId()));
    // Hiding the other screen first keeps the two from being open together.
    setActive(leaderboardPanel, false);
    setActive(achievementsPanel, true);
}

void LocalGamesService::showLeaderboardUI() {
    for (engine::Ref<LeaderboardColumn>& column : leaderboards)
        if (column) column->show(store().top(column->leaderboardId(), column->rows));
    setActive(achievementsPanel, false);
    setActive(leaderboardPanel, true);
}

void LocalGamesService::CloseAchievements() { setActive(achievementsPanel, false); }

void LocalGamesService::CloseLeaderboard() { setActive(leaderboardPanel, false); }

LONGSHOT_COMPONENT(LocalGamesService) {
    type.field("playerNameKey", &LocalGamesService::playerNameKey)
        .field("signInPanel", &LocalGamesService::signInPanel)
        .field("signInText", &LocalGamesService::signInText)
        .field("achievementsPanel", &LocalGamesService::achievementsPanel)
        .field("leaderboardPanel", &LocalGamesService::leaderboardPanel)
        .field("achievements", &LocalGamesService::achievements)
        .field("leaderboards", &LocalGamesService::leaderboards)
        .op("ConfirmSignIn", &LocalGamesService::ConfirmSignIn)
        .op("CancelSignIn", &LocalGamesService::CancelSignIn)
        .op("CloseAchievements", &LocalGamesService::CloseAchievements)
        .op("CloseLeaderboard", &LocalGamesService::CloseLeaderboard);
}

} // namespace kits
