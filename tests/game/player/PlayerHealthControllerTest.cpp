/*
 * Checks the timed drain of the health slider in a mission where the enemies fight the player: it
 * runs down in steps while an enemy is registered, and the mission fails when it reaches zero.
 * drainWith registers the enemies and binds the slider before it calls OkButton, then adds the
 * drain together with the GetHit it refers to.
 */
#include "game/player/PlayerHealthController.h"

#include "game/opponents/EnemyManager.h"
#include "game/player/GetHit.h"
#include "tests/game/mission/MissionFixture.h"

using namespace engine;

namespace {

class PlayerHealthControllerTest : public testsupport::MissionTest {
protected:
    void drainWith(int enemies) {
        startScenes(1, [](game::LevelManager& l) { l.isFightWithPlayer = true; });
        auto* registry = GameObject::create("EnemyManager")->addComponent<game::EnemyManager>();
        for (int i = 0; i < enemies; ++i) registry->AddEnemy(GameObject::create("Enemy"));
        gsm->healthSlider = screen("HealthSlider")->addComponent<Slider>();
        gsm->OkButton();
        world().beginBatch();
        auto* holder = GameObject::create("Drain");
        auto* hit = holder->addComponent<game::GetHit>();
        hit->isBloodEffect = false;
        hit->failedTime = 60.0f;
        drain = holder->addComponent<game::PlayerHealthController>();
        drain->getHit = hit;
        world().endBatch();
        tick();
    }
    game::PlayerHealthController* drain = nullptr;
};

TEST_F(PlayerHealthControllerTest, TheDrainFailsTheMissionOnItsThirtiethStep) {
    drainWith(1);
    EXPECT_TRUE(gsm->healthSlider->gameObject().activeSelf());
    EXPECT_EQ(gsm->healthSlider->maxValue(), 60.0f);
    // Each step takes 2 from the slider and comes every two seconds: 29 steps leave 60 - 58 = 2.
    // The thirtieth falls at about 60 seconds, inside the next run of 2.0.
    runGame(58.5); // 29 steps
    EXPECT_EQ(gsm->healthSlider->value(), 2.0f);
    EXPECT_FALSE(active(gsm->levelFailScreen));
    runGame(2.0);
    EXPECT_EQ(gsm->healthSlider->value(), 0.0f);
    EXPECT_TRUE(active(gsm->levelFailScreen));
}

TEST_F(PlayerHealthControllerTest, NoEnemiesLeftNoDrain) {
    drainWith(0);
    runGame(10.0);
    EXPECT_EQ(gsm->healthSlider->value(), 60.0f);
}

} // namespace
