/*
 * Drives the rifle selection screen by clicking its named buttons and checks what is shown and
 * what is saved. Browsing changes only the rifle on view; buying takes cash and marks it owned,
 * and Select alone saves it as the one in use. Each test opens the menus, optionally with a
 * prepared profile, and then compares active objects, texts and PlayerPrefsManager values. Rifle
 * buttons count from one, while indices, "Gun" names and saved values count from zero.
 */
#include "game/frontend/CharacterSelection.h"

#include "engine/render/MeshRenderer.h"
#include "kits/camera/OrbitCamera.h"
#include "tests/game/frontend/MenusFixture.h"

using game::PlayerPrefsManager;

namespace {

class CharacterSelectionTest : public testsupport::MenusTest {
protected:
    // Goes through the main menu as a player would. The selection pointer is looked up on every
    // call, because a test may have replaced the engine and with it the old screen.
    void openSnipers(const std::function<void()>& profile = {}) {
        openMenus(profile);
        click("Snipers");
        selection = component<game::CharacterSelection>("SniperSelection");
    }
    game::CharacterSelection* selection = nullptr;
};

TEST_F(CharacterSelectionTest, ANewProfileShowsItsOwnedRifleThenALockedOne) {
    openSnipers();
    EXPECT_FALSE(active("MainMenu"));
    EXPECT_TRUE(active("Gun 0"));
    EXPECT_TRUE(active("Select"));
    EXPECT_TRUE(active("SelectedNotice"));
    EXPECT_FALSE(active("Buy"));
    EXPECT_FALSE(active("PriceTag"));
    EXPECT_FALSE(active("SniperLock"));
    EXPECT_EQ(text("DamageValue"), "50 %");
    EXPECT_EQ(text("SniperName"), "Kestrel K1") << "the name the rifle carries in play";
    ASSERT_TRUE(selection->viewCamera());
    EXPECT_EQ(selection->viewCamera()->getComponent<kits::OrbitCamera>()->targetToLook.get(), find("Guns"));

    // Kept for comparison only: the next click brings another camera, so this pointer must not be
    // followed afterwards.
    engine::GameObject* firstCamera = selection->viewCamera();
    click("NextSniper");
    EXPECT_FALSE(active("Gun 0"));
    EXPECT_TRUE(active("Gun 1"));
    EXPECT_NE(selection->viewCamera(), firstCamera) << "a new view camera for every rifle";
    EXPECT_TRUE(active("Buy"));
    EXPECT_TRUE(active("PriceTag"));
    EXPECT_TRUE(active("SniperLock"));
    EXPECT_FALSE(active("Select"));
    EXPECT_FALSE(active("SelectedNotice"));
    EXPECT_EQ(text("Price"), "500");
    EXPECT_EQ(text("AccuracyValue"), "60 %");
}

TEST_F(CharacterSelectionTest, BrowsingStopsAtBothEndsAndStatsFollow) {
    openSnipers();
    click("PreviousSniper");
    EXPECT_EQ(selection->shownIndex(), 0);
    // Rifle 17 has index 16 and is the last, so Next leaves it in place, as Previous did at index
    // 0.
    click("Sniper17");
    click("NextSniper");
    EXPECT_EQ(selection->shownIndex(), 16);
    EXPECT_EQ(text("Price"), "17000");
    EXPECT_EQ(text("SniperName"), "Eagle E17 Auto");
    EXPECT_EQ(text("AmmoValue"), "100 %");
    click("Sniper14");
    // The four stats are joined into one string to compare them at once; rifles 14 and 16 must
    // show the same.
    const std::string stats14 = text("DamageValue") + text("AccuracyValue") + text("RangeValue") + text("AmmoValue");
    click("Sniper16");
    EXPECT_EQ(text("DamageValue") + text("AccuracyValue") + text("RangeValue") + text("AmmoValue"), stats14);
}

// Cash equal to the price buys; the rifle is then owned but the saved selection stays until
// Select is pressed.
TEST_F(CharacterSelectionTest, BuyingWithExactlyThePriceLeavesNothing) {
    // SetCash adds to the balance and does not replace it, hence 100 + 400 = 500.
    openSnipers([] { PlayerPrefsManager::SetCash(400); }); // 100 + 400 = the price of rifle 2
    click("Sniper2");
    click("Buy");
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 0);
    // 3 is the saved state of an owned rifle and 0 that of one not bought, as the refused purchase
    // further down shows.
    EXPECT_EQ(PlayerPrefsManager::GetUnlockPlayer(1), 3);
    EXPECT_EQ(PlayerPrefsManager::GetCurrentlySelectedPlayer(), 0);
    EXPECT_TRUE(active("Select"));
    EXPECT_EQ(text("Cash"), "0");
    EXPECT_FALSE(active("SelectedNotice"));
    click("Select");
    EXPECT_EQ(PlayerPrefsManager::GetCurrentlySelectedPlayer(), 1);
    // Waits so that a mark shown only briefly after the click would be gone by now.
    runFor(1.6);
    EXPECT_TRUE(active("SelectedNotice")) << "the rifle in use stays marked";
    click("Sniper1");
    EXPECT_FALSE(active("SelectedNotice")) << "owned, not in use";
    click("Sniper2");
    EXPECT_TRUE(active("SelectedNotice"));

    // The balance is 0 by now, so Buy opens the notice and leaves the rifle locked.
    click("Sniper3");
    click("Buy");
    EXPECT_TRUE(active("NeedCash"));
    EXPECT_EQ(PlayerPrefsManager::GetUnlockPlayer(2), 0);
    click("NeedCashClose");
    EXPECT_FALSE(active("NeedCash"));
}

TEST_F(CharacterSelectionTest, BrowsingToALockedRifleAndLeavingKeepsTheSavedOne) {
    openSnipers([] {
        // Both are needed: state 3 makes rifle index 4 owned, and the second call puts it in use.
        PlayerPrefsManager::SetUnlockPlayer(4, 3);
        PlayerPrefsManager::SetCurrentlySelectedPlayer(4);
    });
    EXPECT_TRUE(active("Gun 4"));
    // Shows index 8, which is not owned. Leaving must not save it, so the screen reopens on index
    // 4.
    click("Sniper9");
    click("SniperBack");
    EXPECT_TRUE(active("MainMenu"));
    EXPECT_EQ(PlayerPrefsManager::GetCurrentlySelectedPlayer(), 4);
    EXPECT_EQ(selection->viewCamera(), nullptr) << "the view camera goes with the screen";
    click("Snipers");
    EXPECT_TRUE(active("Gun 4"));
    EXPECT_FALSE(active("Gun 8"));
}

TEST_F(CharacterSelectionTest, TheLevelSelectionSendsThePlayerBackToIt) {
    openMenus();
    click("Play");
    click("EntryStoryOne");
    // The screen is entered from the level selection this time, and Back has to return there, not
    // to the main menu.
    click("LevelSnipers");
    EXPECT_TRUE(active("SniperSelection"));
    EXPECT_FALSE(active("LevelSelection"));
    click("SniperBack");
    EXPECT_TRUE(active("LevelSelection"));
}

// Showing the skins panel selects skin 0; a skin button dresses the shown rifle at once; a saved
// skin or rifle the screen does not have shows the first.
TEST_F(CharacterSelectionTest, SkinsDressTheShownRifle) {
    openSnipers([] { PlayerPrefsManager::SetCurrentlySelectedSkinPref(2); });
    // Looks the part up anew on each call and returns the colour by value, so it works after the
    // engine is replaced and earlier results stay valid.
    auto stock = [&] {
        return find("Gun 0")->transform().find("Stock")->gameObject().getComponent<engine::MeshRenderer>()->material.color;
    };
    // The colour of saved skin 2, read before the panel opens, because opening it saves skin 0 and
    // recolours the rifle.
    const engine::Vec4 woodland = stock();
    click("SkinsButton");
    EXPECT_EQ(PlayerPrefsManager::GetCurrentlySelectedSkinPref(), 0);
    EXPECT_TRUE(active("SkinMark0"));
    const engine::Vec4 factory = stock();
    EXPECT_NE(factory, woodland);
    click("SkinArctic");
    EXPECT_EQ(PlayerPrefsManager::GetCurrentlySelectedSkinPref(), 3);
    EXPECT_TRUE(active("SkinMark3"));
    EXPECT_FALSE(active("SkinMark0"));
    EXPECT_NE(stock(), factory);

    engine_ = std::make_unique<engine::Engine>();
    openSnipers([] {
        // Neither 40 nor 99 exists on the screen, so the first skin and first rifle appear. Next
        // then leads to index 1, which shows that browsing goes on from the rifle shown and not
        // from the saved 99.
        PlayerPrefsManager::SetCurrentlySelectedSkinPref(40);
        PlayerPrefsManager::SetCurrentlySelectedPlayer(99);
    });
    EXPECT_TRUE(active("Gun 0"));
    EXPECT_EQ(stock(), factory);
    click("NextSniper");
    EXPECT_EQ(selection->shownIndex(), 1);
}

} // namespace
