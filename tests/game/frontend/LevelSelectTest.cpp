/*
 * Drives the level selection of the menu scene through button presses and checks what is shown and
 * what is stored. Three things decide the result: the counts of open levels in the profile, the
 * stored "Next" and "Map" values, and the static showLevelSelection flag. These have to be set
 * before the menus load, which is why the tests pass them in as a profile callback. Choices made
 * on the screen are then read back through PlayerPrefsManager or from the name of the active
 * scene.
 */
#include "game/frontend/LevelSelect.h"

#include "game/profile/ModeCodes.h"
#include "tests/game/frontend/MenusFixture.h"

using game::LevelSelect;
using game::PlayerPrefsManager;

namespace {

class LevelSelectTest : public testsupport::MenusTest {
protected:
    // The callback runs after the first-run profile is written and before the scene loads, so its
    // values replace the defaults in time for the locks to be worked out from them.
    void openLevelSelection(const std::function<void()>& profile = {}) {
        openMenus(profile);
        click("Play");
    }
};

TEST_F(LevelSelectTest, NewProfileOpensOnlyTheFirstLevelOfStoryOne) {
    openLevelSelection();
    EXPECT_TRUE(active("StorySelection"));
    EXPECT_FALSE(active("MainMenu"));
    EXPECT_TRUE(pressable("EntryStoryOne"));
    for (const char* lock : {"LockStoryTwo", "LockStoryThree", "LockSurvivalMode", "LockPvp"}) EXPECT_TRUE(active(lock)) << lock;
    for (const char* entry : {"UnlockStoryTwo", "UnlockStoryThree", "UnlockSurvivalMode", "UnlockPvp"})
        EXPECT_FALSE(pressable(entry));

    click("EntryStoryOne");
    EXPECT_FALSE(active("StorySelection"));
    EXPECT_TRUE(active("SideBar"));
    EXPECT_TRUE(active("OnePage1"));
    EXPECT_FALSE(active("OnePage2"));
    EXPECT_EQ(PlayerPrefsManager::GetMap(), 1);
    EXPECT_TRUE(pressable("LevelOne1"));
    EXPECT_FALSE(pressable("LevelOne2"));
    EXPECT_TRUE(active("LevelOne2Lock"));
    EXPECT_EQ(text("LevelOne1Number"), "1");
    EXPECT_EQ(sprite("LevelOne1"), "builtin:tile-selected");
    EXPECT_EQ(sprite("LevelOne2"), "builtin:tile");
    EXPECT_EQ(text("MissionNumber"), "Mission No. 1");
}

// Four open levels of one campaign open the next entries; three do not.
TEST_F(LevelSelectTest, FourOpenLevelsOpenTheNextCampaigns) {
    // `others` stands for story two, survival and PVP together, which depend on the story three
    // count. Story three depends on the story one count.
    struct Case {
        int one, three;
        bool storyThree, others;
    };
    // The two conditions are independent. With {4, 3} story three opens and the others stay
    // locked, while {1, 5} opens the others although story three itself is still locked.
    for (Case c :
         {Case{3, 1, false, false}, {4, 1, true, false}, {4, 3, true, false}, {25, 4, true, true}, {1, 5, false, true}}) {
        // Each row needs menus loaded from its own counts, so it gets a new engine. The new one is
        // constructed before the assignment destroys the old one.
        engine_ = std::make_unique<engine::Engine>();
        openLevelSelection([&] {
            PlayerPrefsManager::SetLevelsOfStory_One(c.one);
            PlayerPrefsManager::SetLevelsOfStory_Three(c.three);
        });
        SCOPED_TRACE(testing::Message() << "story one " << c.one << ", story three " << c.three);
        EXPECT_EQ(active("LockStoryThree"), !c.storyThree);
        EXPECT_EQ(pressable("UnlockStoryThree"), c.storyThree);
        for (const char* lock : {"LockStoryTwo", "LockSurvivalMode", "LockPvp"}) EXPECT_EQ(active(lock), !c.others) << lock;
        EXPECT_EQ(pressable("UnlockPvp"), c.others);
    }
}

// The newest open level is selected, on its page; damaged counts read as the nearest sound one.
TEST_F(LevelSelectTest, TheNewestOpenLevelIsSelectedOnItsPage) {
    struct Case {
        int open;
        int selected; // level number
        const char* page;
    };
    // A page holds five levels: level 5 is the last on page 1, 6 starts page 2 and 21 starts page
    // 5. A count of 99 is read as 25, and 0 or -7 as 1, so some level is selected even then.
    for (Case c : {Case{25, 25, "OnePage5"},
                   {5, 5, "OnePage1"},
                   {6, 6, "OnePage2"},
                   {21, 21, "OnePage5"},
                   {99, 25, "OnePage5"},
                   {0, 1, "OnePage1"},
                   {-7, 1, "OnePage1"}}) {
        engine_ = std::make_unique<engine::Engine>();
        openLevelSelection([&] { PlayerPrefsManager::SetLevelsOfStory_One(c.open); });
        click("EntryStoryOne");
        SCOPED_TRACE(testing::Message() << c.open << " open");
        EXPECT_TRUE(active(c.page));
        EXPECT_EQ(sprite("LevelOne" + std::to_string(c.selected)), "builtin:tile-selected");
        EXPECT_EQ(text("MissionNumber"), "Mission No. " + std::to_string(c.selected));
        // Asks for the button's own flag and not whether it can be pressed now, because level 1
        // may be on a hidden page. With 25 open, page 5 is the one showing.
        EXPECT_TRUE(interactable("LevelOne1"));
        EXPECT_EQ(interactable("LevelOne2"), c.open >= 2);
        click("PlayLevel");
        // The stored level counts from zero while the labels count from one: level 25 is stored as
        // 24.
        EXPECT_EQ(PlayerPrefsManager::GetCurrentLevelOfStoryOne(), c.selected - 1);
    }
}

TEST_F(LevelSelectTest, PagesStopAtBothEnds) {
    openLevelSelection([] { PlayerPrefsManager::SetLevelsOfStory_One(25); });
    click("EntryStoryOne");
    // With 25 open levels the list starts on page 5, so this press must change nothing.
    click("OneNext");
    EXPECT_TRUE(active("OnePage5"));
    // Four presses lead from page 5 to page 1, and the other two must be ignored. The single Next
    // below then has to land on page 2, which would fail if the extra presses had moved the page
    // index below the first page.
    for (int i = 0; i < 6; ++i) click("OnePrevious");
    EXPECT_TRUE(active("OnePage1"));
    EXPECT_FALSE(active("OnePage5"));
    click("OneNext");
    EXPECT_TRUE(active("OnePage2"));
    EXPECT_FALSE(active("OnePage1"));
}

TEST_F(LevelSelectTest, PickingALevelAndPlayingLoadsItsStory) {
    openLevelSelection([] {
        // Four levels of story one open the story three entry. Four levels of story three put the
        // first selection on level 4, so picking level 2 has to move the highlight.
        PlayerPrefsManager::SetLevelsOfStory_One(4);
        PlayerPrefsManager::SetLevelsOfStory_Three(4);
    });
    click("UnlockStoryThree");
    EXPECT_TRUE(active("StoryPanelThree"));
    EXPECT_EQ(PlayerPrefsManager::GetMap(), 3);
    click("LevelThree2");
    EXPECT_EQ(sprite("LevelThree2"), "builtin:tile-selected");
    EXPECT_EQ(sprite("LevelThree4"), "builtin:tile");
    click("PlayLevel");
    EXPECT_TRUE(active("Loading"));
    EXPECT_EQ(PlayerPrefsManager::GetCurrentLevelOfStoryThree(), 1);
    // The press shows the loading screen first and the scene changes in a later frame, so the name
    // is read after a few ticks.
    tick(4);
    EXPECT_EQ(engine().scenes().activeScene().name, "StoryThree_Levels");
}

// A locked entry shows its message for three seconds and cannot be pressed again meanwhile.
TEST_F(LevelSelectTest, ALockedEntryCannotBePressedTwiceWhileItsMessageShows) {
    openLevelSelection();
    click("LockPvp");
    EXPECT_TRUE(active("LockPvpMessage"));
    EXPECT_FALSE(pressable("LockPvp"));
    // 2.9 seconds and then 0.2 more put the checks on either side of the three-second limit. The
    // tick inside click adds one frame to both, which still leaves the first check below three
    // seconds.
    runFor(2.9);
    EXPECT_FALSE(pressable("LockPvp"));
    runFor(0.2);
    EXPECT_TRUE(pressable("LockPvp"));
    EXPECT_FALSE(active("LockPvpMessage"));
    EXPECT_TRUE(active("LockPvp")) << "nothing but progress opens an entry";
}

// Back from a mission: "Next" = 3 opens the level selection once; the flag picks the list.
TEST_F(LevelSelectTest, ReturnFromAMissionLandsInTheLevelListOnce) {
    openMenus([] {
        PlayerPrefsManager::SetNext(3);
        PlayerPrefsManager::SetSMap(1);
        PlayerPrefsManager::SetLevelsOfStory_One(2);
        LevelSelect::showLevelSelection = true;
    });
    EXPECT_FALSE(active("MainMenu"));
    EXPECT_TRUE(active("StoryPanelOne"));
    EXPECT_FALSE(active("StorySelection"));
    EXPECT_EQ(sprite("LevelOne2"), "builtin:tile-selected");
    // Both values are used up on arrival. If either stayed set, a later visit could be sent to the
    // level list again.
    EXPECT_EQ(PlayerPrefsManager::GetNext(), 0);
    EXPECT_FALSE(LevelSelect::showLevelSelection);

    // Walks back from the level list to the campaigns and then to the main menu, so that the next
    // Play is an ordinary visit.
    click("OneBack");
    click("StoryBack");
    EXPECT_TRUE(active("MainMenu"));
    EXPECT_FALSE(active("LevelSelection"));
    click("Play");
    EXPECT_TRUE(active("StorySelection")) << "the flag was used up";
}

// The flag stays false here, as the fixture's constructor leaves it, so "Next" opens the selection
// but the stored map 2 does not open its level list.
TEST_F(LevelSelectTest, ReturnThroughTheMainMenuButtonLandsInTheCampaignChoice) {
    openMenus([] {
        PlayerPrefsManager::SetNext(3);
        PlayerPrefsManager::SetSMap(2);
    });
    EXPECT_TRUE(active("StorySelection"));
    EXPECT_FALSE(active("StoryPanelTwo"));
}

// With the flag set, survival and PVP start again at once; a "Map" the screen does not know
// opens the campaign choice.
TEST_F(LevelSelectTest, TheFlagOpensTheModeUnderMap) {
    struct Case {
        int map;
        const char* scene;
    };
    // 100 and 200 leave the menu scene for a mode of their own. 7 and -1 match nothing and must
    // stay in "Menus" without an error.
    for (Case c : {Case{100, "Survival"}, {200, "PVP"}, {7, "Menus"}, {-1, "Menus"}}) {
        engine_ = std::make_unique<engine::Engine>();
        openMenus([&] {
            PlayerPrefsManager::SetNext(3);
            PlayerPrefsManager::SetSMap(c.map);
            LevelSelect::showLevelSelection = true;
        });
        tick(4);
        EXPECT_EQ(engine().scenes().activeScene().name, c.scene) << c.map;
        // Converted to std::string because comparing two `const char*` values would compare
        // addresses and not the text.
        if (std::string(c.scene) == "Menus") {
            EXPECT_TRUE(active("StorySelection"));
        }
        // Survival is stored as a story one level: 25 is one past the last real index, since level
        // 25 is stored as 24.
        if (c.map == 100) {
            EXPECT_EQ(PlayerPrefsManager::GetCurrentLevelOfStoryOne(), 25);
        }
        // PVP goes through the story three value in the same way, so starting either mode
        // overwrites the current level of that story.
        if (c.map == 200) {
            EXPECT_EQ(PlayerPrefsManager::GetCurrentLevelOfStoryThree(), 5);
        }
    }
}

} // namespace
