#include "engine/content/Instantiate.h"
#include "engine/input/Input.h"
#include "game/opponents/EnemyManager.h"
#include "game/player/FinalCameraEffect.h"
#include "game/player/SniperRifle.h"
#include "game/player/SniperWeaponHolder.h"
#include "tests/game/mission/MissionFixture.h"

using namespace engine;
using game::PlayerPrefsManager;

namespace {

// The shipped player, scope display and final camera, in a mission with one enemy ahead.
class PlayerContentTest : public testsupport::MissionTest {
protected:
    void buildFromContent() {
        startScenes(1, [this](game::LevelManager& l) {
            instantiate("Player/ScopeHud", Vec3(0.0f), Quat(1, 0, 0, 0));
            instantiate("Player/FinalCameraEffect", Vec3(0.0f), Quat(1, 0, 0, 0));
            sniper = instantiate("Player/Player", Vec3(0.0f), Quat(1, 0, 0, 0), &l.transform());
            ASSERT_NE(sniper, nullptr);
            sniper->setActive(false);
            l.player = {sniper};
            GameObject::create("EnemyManager")->addComponent<game::EnemyManager>();
            // Low enough that the aim line from eye height meets the torso.
            enemy = instantiate("Characters/Enemy", Vec3(0, 0.3f, 30), Quat(0, 0, 1, 0));
        });
        gsm->OkButton();
        tick(3);
    }

    GameObject* sniper = nullptr;
    GameObject* enemy = nullptr;
};

TEST_F(PlayerContentTest, PlayerTemplateHoldsTheSelectedSnipersRifle) {
    PlayerPrefsManager::SetCurrentlySelectedPlayer(4);
    buildFromContent();
    auto* holder = sniper->getComponent<game::SniperWeaponHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->rifles.size(), 17u);
    ASSERT_TRUE(holder->heldRifle);
    EXPECT_EQ(holder->heldRifle->gameObject().name(), "Rifle 4");
    const kits::RifleBase& rifle = *holder->heldRifle;
    EXPECT_TRUE(rifle.animator && rifle.animator->runtimeController());
    EXPECT_TRUE(rifle.audioSource);
    for (const auto* clip :
         {&rifle.shotSound, &rifle.boltStartSound, &rifle.boltEndSound, &rifle.reloadStartSound, &rifle.reloadEndSound})
        EXPECT_TRUE(*clip && !(*clip)->synth.empty());
    EXPECT_EQ(rifle.zoomSteps.size(), 7u); // up to the strongest zoom its slider allows
}

// The road of a kill: the last, unhurt enemy is shot under the bullet camera, the final camera
// takes over at the body, play returns, and the success screen follows four seconds after the kill.
TEST_F(PlayerContentTest, KillShotOnTheLastEnemyRunsTheBulletAndFinalCameras) {
    buildFromContent();
    ASSERT_EQ(game::EnemyManager::instance->currentEnemies.size(), 1u);
    Input::pressButton("Fire1");
    tick();
    Input::releaseButton("Fire1");
    ASSERT_NE(world().find("ActionBullet"), nullptr) << "the kill shot flies the action-camera bullet";

    bool slowed = false, finalCamera = false, backToOne = false;
    double killTime = -1;
    for (int frame = 0; frame < 3000 && !active(gsm->levelCompletedScreen); ++frame) {
        tick();
        slowed = slowed || (world().find("ActionBullet") && Time::timeScale() < 1.0f);
        if (world().find("FinalCamera")) finalCamera = true;
        if (killTime < 0 && game::EnemyManager::instance->currentEnemies.empty()) killTime = Time::time();
        backToOne = backToOne || (finalCamera && !world().find("FinalCamera") && Time::timeScale() == 1.0f);
    }
    EXPECT_TRUE(slowed);
    EXPECT_TRUE(finalCamera);
    EXPECT_TRUE(backToOne);
    ASSERT_GE(killTime, 0);
    EXPECT_TRUE(active(gsm->levelCompletedScreen));
    EXPECT_NEAR(Time::time() - killTime, 4.0, 0.2);
}

} // namespace
