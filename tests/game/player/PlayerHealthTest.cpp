/*
 * Checks what a hit does to the player's health, the health bar and the hit flash, and how death
 * ends the mission. play starts a mission in the given mode, binds the screens and adds the health
 * component before it calls OkButton. Tests that loop over cases replace the engine and call play
 * again, which also points `health` at the new component.
 */
#include "game/player/PlayerHealth.h"

#include "engine/ui/Image.h"
#include "tests/game/mission/MissionFixture.h"

using namespace engine;

namespace {

class PlayerHealthTest : public testsupport::MissionTest {
protected:
    void play(int mode, bool withFlash = true) {
        startScenes(mode);
        gsm->healthParrent = screen("HealthHolder");
        if (withFlash) gsm->DamageEffect = screen("DamageEffect");
        gsm->healthBar = screen("HealthBar", true)->addComponent<Image>();
        health = player->addComponent<game::PlayerHealth>();
        gsm->OkButton();
        tick();
    }
    game::PlayerHealth* health = nullptr;
};

// The protection holds with the hit flash bound (it shows for the three seconds) and without it.
TEST_F(PlayerHealthTest, HitsWithinThreeSecondsOfAnAcceptedHitCostNothing) {
    for (bool withFlash : {true, false}) {
        engine_ = std::make_unique<Engine>();
        play(1, withFlash);
        EXPECT_FALSE(active(gsm->healthParrent));
        player->sendMessage("TakeDamage", 10.0f);
        EXPECT_FLOAT_EQ(health->health, 90.0f);
        EXPECT_TRUE(active(gsm->healthParrent));
        EXPECT_EQ(active(gsm->DamageEffect), withFlash);
        runGame(2.0);
        player->sendMessage("TakeDamage", 10.0f);
        EXPECT_FLOAT_EQ(health->health, 90.0f) << "flash bound: " << withFlash;
        // Now 3.1 seconds after the accepted hit. The ignored hit at 2.0 must not have restarted
        // the protection, or it would last until 5.0 and the next hit would cost nothing.
        runGame(1.1);
        EXPECT_FALSE(active(gsm->DamageEffect));
        player->sendMessage("TakeDamage", 10.0f);
        EXPECT_FLOAT_EQ(health->health, 80.0f);
        runGame(1.0);
        // The bar eases towards the new health instead of jumping: a second after the hit it has
        // left 0.9 but not yet arrived at 0.8.
        EXPECT_LT(gsm->healthBar->fillAmount(), 0.9f);
        EXPECT_GT(gsm->healthBar->fillAmount(), 0.8f);
    }
}

// Survival and PVP end the run as a completed mission after a second; a story level fails after two.
TEST_F(PlayerHealthTest, DeathEndsTheMissionByMode) {
    struct Case {
        int mode;
        bool completed;
        double delay;
    };
    for (Case c : {Case{100, true, 1.0}, {200, true, 1.0}, {1, false, 2.0}}) {
        engine_ = std::make_unique<Engine>();
        play(c.mode);
        player->sendMessage("TakeDamage", 150.0f);
        EXPECT_FALSE(player->activeSelf());
        EXPECT_FALSE(active(gsm->gameplayScreen));
        // The two runs stop 0.1 seconds before and after the expected delay, so an end screen that
        // comes early or late is caught.
        runGame(c.delay - 0.1);
        EXPECT_FALSE(active(gsm->levelCompletedScreen) || active(gsm->levelFailScreen)) << "mode " << c.mode;
        runGame(0.2);
        EXPECT_EQ(active(gsm->levelCompletedScreen), c.completed) << "mode " << c.mode;
        EXPECT_EQ(active(gsm->levelFailScreen), !c.completed) << "mode " << c.mode;
    }
}

TEST_F(PlayerHealthTest, WithoutTheBarHolderThePlayerCannotBeHurt) {
    startScenes(1);
    health = player->addComponent<game::PlayerHealth>();
    gsm->OkButton();
    tick();
    // Five times the full health, so a hit that got through could not go unnoticed.
    health->takeDamage(500.0f);
    EXPECT_FLOAT_EQ(health->health, 100.0f);
    EXPECT_TRUE(player->activeSelf());
}

} // namespace
