/*
 * Checks how the info dialog handles the extra objects it is told to close with its message. A
 * single object is remembered across later messages that name none, and is dropped after one
 * close. A list is shared with the caller, who sees it emptied. The fixture builds the dialog by
 * hand from plain objects.
 */
#include "game/frontend/InfoDialoge.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InfoDialogeTest : public testsupport::EngineTest {
protected:
    InfoDialogeTest() {
        dialog = GameObject::create("Info")->addComponent<game::InfoDialoge>();
        dialog->infoText = GameObject::create("InfoText")->addComponent<Text>();
        dialog->infoDialogeMenu = GameObject::create("InfoMenu");
        // Starts closed, so finding it active later shows that ShowInformation opened it.
        dialog->infoDialogeMenu->setActive(false);
    }
    GameObject* panel(const char* name) { return GameObject::create(name); }
    game::InfoDialoge* dialog;
};

TEST_F(InfoDialogeTest, ExtraObjectIsClosedOnceThenForgotten) {
    GameObject* reward = panel("DoubleReward");
    GameObject* skip = panel("SkipLevel");
    dialog->ShowInformation("Doubled the reward", reward);
    dialog->ShowInformation("Video Failed to load", skip);
    dialog->ShowInformation("No video found! Try again later."); // keeps the remembered object
    EXPECT_EQ(dialog->infoText->text, "No video found! Try again later.");
    EXPECT_TRUE(dialog->infoDialogeMenu->activeSelf());
    dialog->HideDialoges();
    EXPECT_FALSE(dialog->infoDialogeMenu->activeSelf());
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_TRUE(reward->activeSelf()); // replaced before the close

    // Switching skip back on and closing again shows that the first close dropped the reference.
    // Had it been kept, skip would go inactive a second time.
    skip->setActive(true);
    dialog->ShowInformation("You received 100 coins");
    dialog->HideDialoges();
    EXPECT_TRUE(skip->activeSelf());
}

TEST_F(InfoDialogeTest, ListFormClosesAndEmptiesTheCallersList) {
    // The null entry sits before the one added later, so the closing loop must step over it to
    // reach Pause.
    auto screens = std::make_shared<game::InfoDialoge::ObjectList>(
        game::InfoDialoge::ObjectList{panel("Objective"), panel("LevelFailed"), nullptr});
    GameObject* pause = panel("Pause");
    screens->push_back(pause); // added by the caller after handing the list over
    dialog->ShowInformation("Level Completed !", screens);
    dialog->HideDialoges();
    EXPECT_TRUE(screens->empty());
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_FALSE(world().find("Objective")); // inactive now
}

} // namespace
