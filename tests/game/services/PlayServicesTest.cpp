/*
 * Checks the PlayServices controller against a local games service: asking for a screen leads
 * through sign-in when needed, and reports reach the store under the ids from the settings. The
 * constructor puts ids, player name and store in place before it creates the two components on one
 * object. Tests then call the controller, answer the prompt through the service and read the
 * result from the store or the panels.
 */
#include "game/services/PlayServices.h"

#include "engine/core/Log.h"
#include "kits/games/LocalGamesService.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The games-service controller over the local games service, its panels built in code.
class PlayServicesTest : public testsupport::EngineTest {
protected:
    PlayServicesTest() {
        engine().settings().set("achievementLogin", "ach.login");
        engine().settings().set("achievementTheHunter", "ach.hunter");
        engine().settings().set("leaderboardMaxScore", "lb.max");
        engine().prefs().setString("PlayerName", "Ace");
        // A new in-memory store for each test, so sign-ins and scores do not carry over from one
        // to the next.
        kits::GamesStore::install(kits::GamesStore::open(":memory:"));
        log::setCapture(true);
        // The panels can be assigned only after the service exists, so components and references
        // are set up together within one batch.
        world().beginBatch();
        auto* root = GameObject::create("PlayServices");
        play = root->addComponent<game::PlayServices>();
        service = root->addComponent<kits::LocalGamesService>();
        service->signInPanel = GameObject::create("SignInPanel", &root->transform());
        service->signInText = GameObject::create("SignInText", &root->transform())->addComponent<Text>();
        service->achievementsPanel = GameObject::create("AchievementsPanel", &root->transform());
        service->leaderboardPanel = GameObject::create("LeaderboardPanel", &root->transform());
        world().endBatch();
    }
    kits::GamesStore& store() { return *kits::GamesStore::current(); }
    // An empty reference counts as not shown, so a false result does not prove that the panel
    // exists.
    bool shown(const Ref<GameObject>& panel) const { return panel && panel->activeSelf(); }
    static bool logged(const std::string& text) {
        for (const std::string& line : log::captured())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    game::PlayServices* play = nullptr;
    kits::LocalGamesService* service = nullptr;
};

TEST_F(PlayServicesTest, SigningInLeadsToTheScreenAskedFor) {
    play->ShowAchievementUI();
    EXPECT_TRUE(shown(service->signInPanel));
    EXPECT_EQ(service->signInText->text, "Sign in to Longshot Games as Ace?");
    // Refusing must lead nowhere: no achievements panel, nobody signed in, and a logged error. The
    // second request below has to prompt again.
    service->CancelSignIn();
    EXPECT_FALSE(shown(service->signInPanel));
    EXPECT_FALSE(shown(service->achievementsPanel));
    EXPECT_TRUE(logged("Error in Login"));
    EXPECT_EQ(store().signedInPlayer(), "");

    play->ShowAchievementUI();
    service->ConfirmSignIn();
    EXPECT_TRUE(shown(service->achievementsPanel));
    EXPECT_EQ(store().signedInPlayer(), "Ace");
    EXPECT_DOUBLE_EQ(store().progress("ach.login"), 100) << "signing in earns Login";
}

TEST_F(PlayServicesTest, ASignedInPlayerGetsTheLeaderboardsWithoutAPrompt) {
    // Signs in directly at the store, past the controller, so the prompt has no reason to appear.
    store().signIn("Ace");
    play->ShowLeaderboardUI();
    EXPECT_FALSE(shown(service->signInPanel));
    EXPECT_TRUE(shown(service->leaderboardPanel));
}

TEST_F(PlayServicesTest, ReportsReachTheStoreUnderTheSettingsIds) {
    play->Achivement_TheHunter(30);
    // A report made while signed out is dropped, not queued: the 30 counts only when it is sent
    // again after the sign-in.
    EXPECT_DOUBLE_EQ(store().progress("ach.hunter"), 0) << "nobody signed in";
    store().signIn("Ace");
    play->Achivement_TheHunter(30);
    play->Leaderboard_MaxScore(1250);
    // The lower score must neither replace the 1250 nor add a second row for the same player.
    play->Leaderboard_MaxScore(800);
    EXPECT_DOUBLE_EQ(store().progress("ach.hunter"), 30);
    ASSERT_EQ(store().top("lb.max", 5).size(), 1u);
    EXPECT_EQ(store().top("lb.max", 5)[0].score, 1250);
    EXPECT_EQ(engine().prefs().hasKey("ach.hunter"), false) << "nothing of it in the profile";
}

TEST_F(PlayServicesTest, ALaterCopyRemovesItself) {
    GameObject::create("Second")->addComponent<game::PlayServices>();
    // The copy is gone after one tick, and the instance still points to the controller from the
    // constructor.
    tick();
    EXPECT_EQ(world().find("Second"), nullptr);
    EXPECT_EQ(game::PlayServices::instance.get(), play);
}

} // namespace
