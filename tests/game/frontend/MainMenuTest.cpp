/*
 * Exercises the main menu in the loaded menu scene: leaving by button or back key, the hint pages,
 * the outside links, the rating dialog and the free coins offer. Effects outside the game are read
 * from the NullPlatform, which records a quit request and the opened addresses. Rewarded videos
 * come from a PendingVideos object that a test installs as the advertising instance and completes
 * by calling watched. Tests with several routes build a new engine for each one.
 */
#include "game/frontend/MainMenu.h"

#include "engine/input/Input.h"
#include "game/frontend/BackNavigation.h"
#include "game/frontend/RateUs.h"
#include "tests/game/frontend/MenusFixture.h"

using game::PlayerPrefsManager;

namespace {

class MainMenuTest : public testsupport::MenusTest {};

TEST_F(MainMenuTest, TheBackKeyQuitsFromTheMainMenuOnly) {
    openMenus();
    click("Play");
    engine::Input::pressKey(engine::KeyCode::Escape);
    tick();
    // Released before the second press, so that the press on the main menu counts as a new one.
    engine::Input::releaseKey(engine::KeyCode::Escape);
    EXPECT_FALSE(platform().quitCalled) << "the level selection is not the main menu";
    click("StoryBack");
    engine::Input::pressKey(engine::KeyCode::Escape);
    tick();
    EXPECT_TRUE(platform().quitCalled);
}

// With the game's back-key routing, the back key closes the top-most menu screen or dialog, and
// only the main menu itself quits.
TEST_F(MainMenuTest, TheBackKeyStepsBackThroughTheMenus) {
    game::BackNavigation::install(engine());
    openMenus();
    // One full press and release, with a frame after each, so that consecutive calls are seen as
    // separate presses.
    auto escape = [&] {
        engine::Input::pressKey(engine::KeyCode::Escape);
        tick();
        engine::Input::releaseKey(engine::KeyCode::Escape);
        tick();
    };
    click("Play");
    click("EntryStoryOne");
    click("LevelSnipers");
    click("SkinsButton");
    // The screens are listed from the top down. Closing SniperSelection must show StorySelection,
    // although it was opened from the level list, and the next pass of the loop asserts that.
    for (const char* open : {"Skins", "SniperSelection", "StorySelection"}) {
        ASSERT_TRUE(active(open)) << open;
        escape();
        EXPECT_FALSE(active(open)) << open;
    }
    click("Play");
    click("EntryStoryOne");
    escape();
    EXPECT_TRUE(active("StorySelection")) << "from a level list back to the campaigns";
    escape();
    EXPECT_TRUE(active("MainMenu"));
    // Puts two layers on the main menu, the name panel and then the info dialog. One press of the
    // back key may close just the upper one.
    click("YourName");
    click("FreeCoins");
    escape();
    EXPECT_FALSE(active("InfoDialogeMenu"));
    EXPECT_TRUE(active("NamePanel"));
    escape();
    EXPECT_FALSE(active("NamePanel"));
    EXPECT_FALSE(platform().quitCalled);
    escape();
    EXPECT_TRUE(platform().quitCalled);
}

TEST_F(MainMenuTest, TheQuitButtonQuits) {
    openMenus();
    EXPECT_TRUE(active("Quit"));
    click("Quit");
    EXPECT_TRUE(platform().quitCalled);
}

// The hint pages go by themselves after their time, or at once when tapped.
TEST_F(MainMenuTest, HintPagesTurnAndGoAway) {
    openMenus();
    EXPECT_TRUE(active("MainMenuTutorialPage0"));
    runFor(2.6);
    EXPECT_TRUE(active("MainMenuTutorialPage1"));
    EXPECT_FALSE(active("MainMenuTutorialPage0"));
    click("MainMenuTutorial");
    EXPECT_FALSE(active("MainMenuTutorial"));
}

// Every outside page comes from the build settings; the store pages carry an application id.
TEST_F(MainMenuTest, OutsideLinksOpenTheirSettingsAddresses) {
    openMenus();
    // The addresses are set after the menus have loaded, so the expected results hold because a
    // button looks its address up when it is pressed.
    auto& s = engine().settings();
    s.set("storeDetailsAddress", "https://store.test/details");
    s.set("developerPage", "https://store.test/dev?id=Longshot+Games");
    s.set("socialPage", "https://social.test/longshot");
    s.set("videoChannel", "https://video.test/@longshot");
    s.set("privacyPolicyPage", "https://longshot.test/privacy");
    auto* menu = component<game::MainMenu>("MainMenu");
    struct Case {
        std::function<void()> press;
        const char* address;
    };
    // Rating and promotion append an "id" query to the same store address, and an empty id leaves
    // the query off. The developer page already has a query and is opened unchanged, while the
    // video page gets its own parameter added.
    const Case cases[] = {
        {[&] { click("RateUs"); }, "https://store.test/details?id=org.longshot.game"},
        {[&] { click("Promotion"); }, "https://store.test/details?id=org.longshot.harbourrun"},
        {[&] { menu->Promotion(""); }, "https://store.test/details"},
        {[&] { click("MoreGames"); }, "https://store.test/dev?id=Longshot+Games"},
        {[&] { click("FollowUs"); }, "https://social.test/longshot"},
        {[&] { click("Videos"); }, "https://video.test/@longshot?sub_confirmation=1"},
        {[&] { menu->OpenURL("https://longshot.test/news"); }, "https://longshot.test/news"},
        {[&] {
             // PrivacyOnline sits in the panel that Privacy opens, and a press on a hidden button
             // does nothing, so the order of the two clicks matters.
             click("Privacy");
             click("PrivacyOnline");
         },
         "https://longshot.test/privacy"},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so a size of 1 means that this press opened exactly one page.
        platform().openedUrls.clear();
        c.press();
        ASSERT_EQ(platform().openedUrls.size(), 1u) << c.address;
        EXPECT_EQ(platform().openedUrls[0], c.address);
    }
    // Still open from the last row: going to the online page does not close the panel, whose text
    // is readable without it.
    EXPECT_TRUE(active("PrivacyPanel"));
    EXPECT_NE(text("PrivacyBody").find("on this device"), std::string::npos);
    click("PrivacyClose");
    EXPECT_FALSE(active("PrivacyPanel"));
    // A device that cannot open the page: the press says so.
    platform().opens = false;
    // No successful opening above may have raised the dialog, otherwise the check after the
    // failing press would prove nothing.
    EXPECT_FALSE(active("InfoDialogeMenu"));
    click("MoreGames");
    EXPECT_TRUE(active("InfoDialogeMenu"));
    EXPECT_EQ(text("InfoText"), "The page could not be opened.");
}

TEST_F(MainMenuTest, RatingIsRememberedBeforeTheStorePageOpens) {
    openMenus();
    auto* dialog = engine::GameObject::create("RateDialog");
    auto* rate = dialog->addComponent<game::RateUs>();
    rate->likeScreen = engine::GameObject::create("Like");
    rate->rateScreen = engine::GameObject::create("Rate");
    // The component was added to an active object before its two screens were assigned. Switching
    // the object off and on runs the enabling step again with both in place, and that step chooses
    // the screen to show.
    dialog->setActive(false);
    dialog->setActive(true);
    EXPECT_TRUE(rate->likeScreen->activeSelf());
    EXPECT_FALSE(rate->rateScreen->activeSelf());
    rate->RateUsButton();
    EXPECT_EQ(PlayerPrefsManager::GetRateGame(), 3);
    EXPECT_EQ(platform().openedUrls.size(), 1u);
    EXPECT_FALSE(dialog->activeSelf());
}

// Free coins on each screen: one reward listener however often it is pressed, 100 coins per
// watched video, and the no-video message when nothing can be shown.
TEST_F(MainMenuTest, FreeCoinsPayOncePerVideoOnEveryScreen) {
    // One advertising object serves all three routes, so a listener count of 1 also shows that
    // none is left over from an earlier route.
    testsupport::PendingVideos ads;
    const std::vector<std::vector<const char*>> routes = {
        {"FreeCoins"}, {"Play", "EntryStoryOne", "LevelFreeCoins"}, {"Snipers", "SniperFreeCoins"}};
    int cash = 0;
    for (const auto& route : routes) {
        engine_ = std::make_unique<engine::Engine>();
        game::Advertising::instance = &ads;
        openMenus();
        // Read after the menus open because opening them writes the first-run profile again, which
        // makes the cash of the previous route useless as a base.
        cash = PlayerPrefsManager::GetCash();
        // The last step of a route is the offer itself. With the two clicks below it is pressed
        // three times, and a listener added per press would pay 300 coins in place of 100.
        for (const char* step : route) click(step);
        const char* offer = route.back();
        click(offer);
        click(offer);
        EXPECT_EQ(ads.rewards.listenerCount(), 1u) << offer;
        ads.watched();
        EXPECT_EQ(PlayerPrefsManager::GetCash(), cash + 100) << offer;
        EXPECT_EQ(text("InfoText"), "You received 100 coins");
        EXPECT_TRUE(active("InfoDialogeMenu"));
        EXPECT_EQ(text("Cash"), std::to_string(cash + 100));
        click("Close");
    }

    // Goes on in the scene of the last route, where the sniper screen is still open.
    ads.available = false;
    click("SniperFreeCoins");
    EXPECT_EQ(text("InfoText"), "No video found! Try again later.");
    game::Advertising::instance = nullptr;
    click("Close");
    click("SniperFreeCoins");
    EXPECT_TRUE(active("InfoDialogeMenu")) << "no advertising at all says the same";
    // `cash` is the amount before the last watched video, so this sum means that neither press
    // without a video paid anything.
    EXPECT_EQ(PlayerPrefsManager::GetCash(), cash + 100);
}

} // namespace
