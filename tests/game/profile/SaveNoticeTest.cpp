#include "game/profile/SaveNotice.h"

#include "game/frontend/InfoDialoge.h"
#include "game/profile/PlayerPrefsManager.h"

#include <gtest/gtest.h>

using namespace engine;
using game::PlayerPrefsManager;

namespace {

// A profile whose writes do not reach the disk (a full disk, a read-only file): the run goes on
// with the values kept, and the player is told once.
class SaveNoticeTest : public ::testing::Test {
protected:
    SaveNoticeTest() {
        EngineConfig config;
        config.prefs = makeMemoryPreferenceStore("the disk is full");
        engine_ = std::make_unique<Engine>(std::move(config));
    }
    game::InfoDialoge* makeDialog() {
        auto* dialog = GameObject::create("InfoDialoge")->addComponent<game::InfoDialoge>();
        dialog->infoText = GameObject::create("InfoText")->addComponent<Text>();
        dialog->infoDialogeMenu = GameObject::create("InfoMenu");
        dialog->infoDialogeMenu->setActive(false);
        return dialog;
    }
    void tick() { engine_->tick(1.0 / 30.0); }
    std::unique_ptr<Engine> engine_;
};

TEST_F(SaveNoticeTest, TheFirstFailedWriteOfARunShowsTheMessageOnce) {
    game::InfoDialoge* dialog = makeDialog();
    tick();
    PlayerPrefsManager::SetCash(150);
    EXPECT_TRUE(dialog->infoDialogeMenu->activeSelf());
    EXPECT_EQ(dialog->infoText->text, game::SaveNotice::text("the disk is full"));
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 150) << "kept for the run";

    dialog->HideDialoges();
    PlayerPrefsManager::SetCash(50);
    PlayerPrefsManager::SetLevelsOfStory_One(2);
    EXPECT_FALSE(dialog->infoDialogeMenu->activeSelf()) << "once per run";
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 200);
}

// The start-up scene has no dialog: the notice waits for the first one (the menus').
TEST_F(SaveNoticeTest, ANoticeWithoutADialogWaitsForTheNextOne) {
    PlayerPrefsManager::SetNext(0);
    tick();
    game::InfoDialoge* dialog = makeDialog();
    EXPECT_FALSE(dialog->infoDialogeMenu->activeSelf());
    tick(); // its Start
    EXPECT_TRUE(dialog->infoDialogeMenu->activeSelf());
    EXPECT_NE(dialog->infoText->text.find("not being saved"), std::string::npos);

    dialog->HideDialoges();
    game::InfoDialoge* later = makeDialog();
    tick();
    EXPECT_FALSE(later->infoDialogeMenu->activeSelf());
}

TEST_F(SaveNoticeTest, AProfileThatSavesShowsNothing) {
    engine_ = std::make_unique<Engine>();
    game::InfoDialoge* dialog = makeDialog();
    tick();
    PlayerPrefsManager::SetCash(150);
    PlayerPrefsManager::DeleteAllData();
    EXPECT_FALSE(dialog->infoDialogeMenu->activeSelf());
}

} // namespace
