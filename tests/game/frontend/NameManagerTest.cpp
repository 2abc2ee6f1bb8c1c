/*
 * Checks how player names are cleaned, entered and shown. The first test calls PlayerName::clean
 * directly and needs no engine. The others use the menu scene: the name panel types its prompt,
 * then offers the input, and OK either stores the cleaned text or reports that a name is required.
 * A name put straight into the profile is cleaned for display too.
 */
#include "game/frontend/NameManager.h"

#include "engine/ui/InputField.h"
#include "game/frontend/PlayerName.h"
#include "tests/game/frontend/MenusFixture.h"

using game::PlayerName;
using game::PlayerPrefsManager;

namespace {

TEST(PlayerNameTest, NamesKeepAnyTextButControlCharactersAndStrayBytes) {
    struct Case {
        std::string raw, clean;
    };
    // The limit is 16 characters and not bytes, so the row of two-byte letters keeps 16 of them,
    // 32 bytes in all. Removing an escape character leaves the printable rest of its sequence,
    // here "[31m", and spaces are kept even when there is nothing else.
    const Case cases[] = {
        {"Kestrelwick", "Kestrelwick"},
        {"  ", "  "},
        {"Zoë Ørsted", "Zoë Ørsted"},
        {"狙击手", "狙击手"},
        {"a\tb\nc\x1b[31m\x7f", "abc[31m"},
        {"x\xc2\x85y", "xy"},                           // C1 control
        {"bad\xff\xfe bytes\xc3", "bad bytes"},         // stray and cut-off bytes
        {"\xc0\xaf over\xed\xa0\x80long", " overlong"}, // overlong form, surrogate
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"éééééééééééééééééééé", "éééééééééééééééé"},
        {"\x01\x02", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerName::clean(c.raw), c.clean) << c.raw;
}

class NameManagerTest : public testsupport::MenusTest {
protected:
    void type(const std::string& name) { find("NameInput")->getComponent<engine::InputField>()->setText(name); }
};

TEST_F(NameManagerTest, ThePromptTypesThenTheInputAppears) {
    openMenus();
    click("YourName");
    EXPECT_TRUE(active("NamePanel"));
    EXPECT_FALSE(active("NameInput"));
    EXPECT_FALSE(active("NameOk"));
    EXPECT_EQ(text("NamePlaceholder"), "Kestrelwick");
    // Click already ran one frame, so this makes 15 frames of 1/30 second. The next steps reach 58
    // and 61 frames, just before and just after two seconds.
    tick(14); // half a second since the press
    EXPECT_FALSE(text("NamePrompt").empty());
    tick(43); // 1.93 s
    EXPECT_FALSE(active("NameOk"));
    tick(3); // 2.03 s
    EXPECT_TRUE(active("NameInput"));
    EXPECT_TRUE(active("NameOk"));
    runFor(1);
    EXPECT_EQ(text("NamePrompt"), "Enter your name......!");
}

TEST_F(NameManagerTest, ASavedNameShowsOnTheTopBarAndAnEmptyOneIsRefused) {
    openMenus();
    click("YourName");
    runFor(2.1);
    // Cleaning removes both control characters and leaves an empty name, which must be refused
    // with the panel still open and the old name kept.
    type("\n\t");
    click("NameOk");
    EXPECT_TRUE(active("NameRequired"));
    EXPECT_TRUE(active("NamePanel"));
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "Kestrelwick");

    type("Jäger \x1b"
         "狙击");
    click("NameOk");
    EXPECT_FALSE(active("NamePanel"));
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "Jäger 狙击");
    EXPECT_EQ(PlayerPrefsManager::GetIsPlayerNameSet(), 3);
    EXPECT_EQ(text("PlayerName"), "Jäger 狙击");
}

TEST_F(NameManagerTest, ANameWrittenIntoTheProfileFromOutsideShowsCleaned) {
    openMenus([] { PlayerPrefsManager::SetPlayerName(std::string("Evil\x1b[2J\xff") + std::string(200, 'x')); });
    // The escape and the stray byte are dropped. "Evil[2J" is 7 characters, so 9 of the 200 x fill
    // up the limit of 16.
    EXPECT_EQ(text("PlayerName"), "Evil[2Jxxxxxxxxx");
}

} // namespace
