/*
 * Checks that the top bar fills in the player's name and cash when its object becomes active, and
 * that a further call to Initialization picks up a balance changed since then.
 */
#include "game/frontend/TopBarScript.h"

#include "game/profile/PlayerPrefsManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::PlayerPrefsManager;

namespace {

class TopBarScriptTest : public testsupport::EngineTest {};

TEST_F(TopBarScriptTest, ShowsNameAndSignedBalance) {
    PlayerPrefsManager::SetPlayerName("Kestrelwick");
    PlayerPrefsManager::DeductCash(150);
    GameObject* bar = GameObject::create("TopBar");
    bar->setActive(false);
    auto* top = bar->addComponent<game::TopBarScript>();
    top->nameText = GameObject::create("Name")->addComponent<Text>();
    top->cashText = GameObject::create("Cash")->addComponent<Text>();
    bar->setActive(true);
    EXPECT_EQ(top->cashText->text, "-150");
    EXPECT_EQ(top->nameText->text, "Kestrelwick");

    // SetCash adds to the balance instead of replacing it: -150 + 250 = 100.
    PlayerPrefsManager::SetCash(250);
    top->Initialization();
    EXPECT_EQ(top->cashText->text, "100");
}

} // namespace
