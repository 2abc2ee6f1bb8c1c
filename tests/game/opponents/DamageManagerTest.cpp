/*
 * Follows a character from the hit to the end of the level. A hit zone scales the bullet's damage
 * and passes it to the DamageManager, which lowers hp at once but dies on a later frame, then
 * raises its own events and tells the registry, whose state decides whether the level is won or
 * lost. The tests start a mission first and usually tick once before doing damage, so that
 * characters register and zones find their character. Registry, screens and kill counts come from
 * the shared fixture.
 */
#include "engine/content/ContentLoader.h"
#include "engine/ui/Slider.h"
#include "game/opponents/Hit_Body.h"
#include "game/opponents/Hit_Box.h"
#include "game/opponents/Hit_Head.h"
#include "game/opponents/Hit_Normal.h"
#include "kits/bullet/Bullet.h"
#include "kits/core/TemplateSpawner.h"
#include "kits/path/PathMover.h"
#include "tests/game/opponents/OpponentsFixture.h"

using namespace engine;
using game::DamageManager;
using game::NPCType;
using game::PlayerPrefsManager;

namespace {

class DamageManagerTest : public testsupport::OpponentsTest {
protected:
    int enemyDeaths = 0;
    void countDeaths() {
        // The event belongs to the EnemyManager class and not to one character, so the counter
        // sees the death of any enemy in the scene.
        listen(game::EnemyManager::onEnemyDead, [this] { ++enemyDeaths; });
    }
};

TEST_F(DamageManagerTest, TwoHitsInOneFrameDieOnceOnTheNextFrame) {
    startMission();
    DamageManager* dm = character("Enemy");
    auto* bar = GameObject::create("HealthBar")->addComponent<Slider>();
    dm->healthFiller = bar;
    // A second living enemy keeps the registry from running empty, which would complete the level
    // in the middle of the test.
    character("Other");
    tick();
    EXPECT_EQ(bar->maxValue(), 100.0f);
    countDeaths();

    // The result tells whether the character is out of health: 100 - 60 leaves 40 and gives false,
    // the second hit leaves -20 and gives true. The health bar follows in the same call.
    EXPECT_FALSE(dm->ApplyDamage(60, Vec3(0), nullptr, 10));
    EXPECT_EQ(bar->value(), 40.0f);
    EXPECT_TRUE(dm->ApplyDamage(60, Vec3(0), nullptr, 10));
    EXPECT_EQ(dm->hp, -20);
    EXPECT_FALSE(dm->isDead) << "death waits for the next frame";
    EXPECT_EQ(enemyDeaths, 0);

    tick();
    EXPECT_TRUE(dm->isDead);
    EXPECT_EQ(enemyDeaths, 1);
    EXPECT_EQ(registry->currentEnemies.size(), 1u);
    tick(5);
    EXPECT_EQ(enemyDeaths, 1);
    EXPECT_EQ(PlayerPrefsManager::GetEnemyKilled(), 1);

    // The new velocity is passed to show that a dead character ignores the whole hit: it still
    // answers true, but hp stays at -20 and the last hit keeps the velocity of the killing shot.
    EXPECT_TRUE(dm->ApplyDamage(60, Vec3(1), nullptr, 10)) << "further damage changes nothing";
    EXPECT_EQ(dm->hp, -20);
    EXPECT_EQ(dm->lastHitVelocity(), Vec3(0));
}

TEST_F(DamageManagerTest, ZeroHealthFromContentDiesOnTheFirstFrame) {
    startMission();
    countDeaths();
    LoadResult loaded = ContentLoader::loadText(R"({"objects": [{"name": "Doomed", "components": [
        {"type": "DamageManager", "fields": {"npcType": "Enemy", "hp": 0}}]}]})",
                                                "doomed.json", world());
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front().format();
    auto* dm = loaded.roots.at(0)->getComponent<DamageManager>();
    // No damage is ever applied here, so the death must come from the frame update looking at hp
    // itself.
    tick();
    EXPECT_TRUE(dm->isDead);
    EXPECT_EQ(enemyDeaths, 1);
    EXPECT_TRUE(registry->currentEnemies.empty());
    // The only enemy is gone, so the level completes, and its screen follows about four seconds
    // later with two frames of slack.
    EXPECT_NEAR(secondsUntilShown(gsm->levelCompletedScreen), 4.0, 2 * kFrame);
}

TEST_F(DamageManagerTest, CivilianDeathFailsTheLevelAndCountsNoKill) {
    startMission();
    DamageManager* civilian = character("Civilian", NPCType::Civilian);
    // With an enemy still alive the level cannot count as completed, so the only possible ending
    // is the failure.
    character("Enemy");
    int reactions = 0;
    civilian->onDeath.addListener([&] { ++reactions; });
    civilian->onEnemyKilled.subscribe([&] { ++reactions; });
    tick();
    ASSERT_EQ(registry->currentCivilians.size(), 1u);
    countDeaths();

    civilian->ApplyDamage(150, Vec3(0), nullptr, 5);
    tick();
    EXPECT_TRUE(civilian->isDead) << "marked for the scripts that watch it";
    // Neither of the character's own death events fires for a civilian, so reactions hooked to
    // them run for enemies only.
    EXPECT_EQ(reactions, 0);
    EXPECT_EQ(enemyDeaths, 0);
    EXPECT_EQ(PlayerPrefsManager::GetEnemyKilled(), 0);
    EXPECT_TRUE(registry->currentCivilians.empty());
    EXPECT_EQ(registry->currentEnemies.size(), 1u);
    EXPECT_EQ(gsm->killingInfoText->text, "You are not allowed to kill Civilians.");
    EXPECT_NEAR(secondsUntilShown(gsm->levelFailScreen), 3.0, 2 * kFrame);
}

// Bullet kills reach the registry as head shots; only a death variant passed with the
// five-argument form (or the removal volume) counts as a body shot.
TEST_F(DamageManagerTest, HeadshotOnlyLevelsJudgeTheDeathVariant) {
    struct Case {
        int suffix; // -1: the hit zones' four-argument form
        bool completes;
    };
    for (Case c : {Case{-1, true}, {0, true}, {2, false}}) {
        SCOPED_TRACE(c.suffix);
        // Each case ends its level, so the next one gets a new engine and mission instead of
        // inheriting the result.
        engine_ = std::make_unique<Engine>();
        startMission(1, game::CheckHeadshot::Yes);
        DamageManager* dm = character("Enemy");
        tick();
        if (c.suffix < 0)
            dm->ApplyDamage(100, Vec3(0), nullptr, 1);
        else
            dm->ApplyDamage(100, Vec3(0), nullptr, 1, c.suffix);
        tick();
        EXPECT_TRUE(dm->isDead);
        // One frame after the hit the two endings already differ: a lost level has hidden the
        // gameplay screen, a won one still shows it. The result screen comes later in both.
        EXPECT_EQ(active(gsm->gameplayScreen), c.completes);
        EXPECT_GT(secondsUntilShown(c.completes ? gsm->levelCompletedScreen : gsm->levelFailScreen), 0.0);
    }
}

TEST_F(DamageManagerTest, ShotDetectorMarksAndCountsHeadShots) {
    startMission();
    DamageManager* dm = character("Enemy");
    dm->ShotDetector(false);
    EXPECT_EQ(PlayerPrefsManager::GetHeadshot(), 0);
    dm->ShotDetector(true);
    // Each call with true counts again, even for a character already marked, so a caller must
    // report a head shot once per shot.
    dm->ShotDetector(true);
    EXPECT_TRUE(dm->isHeadShot);
    EXPECT_EQ(PlayerPrefsManager::GetHeadshot(), 2);
}

TEST_F(DamageManagerTest, EnemyDeathRaisesItsReactionsAndStopsThePathLater) {
    startMission();
    DamageManager* dm = character("Enemy");
    auto* mover = dm->gameObject().addComponent<kits::PathMover>();
    std::vector<std::string> order;
    dm->onEnemyKilled.subscribe([&] { order.push_back("onEnemyKilled"); });
    dm->onDeath.addListener([&] { order.push_back("onDeath"); });
    // The entry records isDead at the moment the registry reports the death, so the expected order
    // also proves that the flag is set before the registry's listeners run.
    listen(game::EnemyManager::onEnemyDead, [&] { order.push_back(dm->isDead ? "registry after" : "registry before"); });
    tick();
    dm->ApplyDamage(100, Vec3(0), nullptr, 1);
    tick();
    EXPECT_EQ(order, (std::vector<std::string>{"onEnemyKilled", "onDeath", "registry after"}));
    // The path mover is not stopped in the frame of the death but within the next quarter of a
    // second.
    EXPECT_NE(mover->state(), kits::PathMover::State::Stopped);
    runGame(0.25);
    EXPECT_EQ(mover->state(), kits::PathMover::State::Stopped);
}

TEST_F(DamageManagerTest, TurnsToThePlayersCameraHalfASecondAfterStart) {
    startMission();
    ASSERT_TRUE(gsm->playerCam);
    const Vec3 cam = gsm->playerCam->transform().position();
    DamageManager* dm = character("Enemy");
    dm->lookAtPlayer = true;
    // The offset is level with the camera, so facing it needs a turn but no tilt, and the
    // direction to it lies diagonally, away from the starting direction.
    dm->transform().setPosition(cam + Vec3(10, 0, 10));
    const Vec3 facing = dm->transform().forward();
    runGame(0.4);
    EXPECT_EQ(dm->transform().forward(), facing);
    runGame(0.2);
    // The dot product of two unit vectors is 1 only when they point the same way, so this checks
    // the facing without comparing angles.
    EXPECT_NEAR(glm::dot(dm->transform().forward(), glm::normalize(cam - dm->transform().position())), 1.0f, 1e-4f);

    GameObject* target = GameObject::create("Target");
    target->transform().setPosition(dm->transform().position() + Vec3(0, 0, 5));
    dm->LookAtobj(target);
    EXPECT_NEAR(glm::dot(dm->transform().forward(), Vec3(0, 0, 1)), 1.0f, 1e-4f);
    // A null target must be accepted without a crash; there is nothing further to check.
    dm->LookAtobj(nullptr);
}

// A character root with one body part carrying `Zone`, and an idle bullet to strike it with.
class HitZoneTest : public DamageManagerTest {
protected:
    kits::Bullet* bullet(int damage, int hitForce) {
        auto* go = GameObject::create("Bullet");
        go->setActive(false); // struck by hand, never flown
        auto* b = go->addComponent<kits::Bullet>();
        b->damage = damage;
        b->hitForce = hitForce;
        b->shotOrigin = Vec3(0, 1.7f, -10);
        b->forward = Vec3(0, 0, 1);
        return b;
    }
    // Builds the hit by hand, without a physics query. The point lies 10 units in front of the
    // bullet's shotOrigin, which is the distance the zones are expected to report, and the normal
    // faces back to the shooter.
    RaycastHit hitAt(GameObject& part) {
        RaycastHit h;
        h.point = Vec3(0, 1.7f, 0);
        h.normal = Vec3(0, 0, -1);
        h.gameObject = &part;
        return h;
    }
};

TEST_F(HitZoneTest, DamageIsTheMultipliedBulletDamageTruncated) {
    struct Case {
        float mult;
        int damage;
        int dealt;
    };
    startMission();
    // The fraction is dropped, not rounded: 0.33 x 10 deals 3, and 0.5 x 1 deals 0 but is still
    // recorded as the last hit.
    for (Case c : {Case{2.5f, 30, 75}, {0.33f, 10, 3}, {1.0f, 7, 7}, {0.5f, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.mult << " x " << c.damage);
        // With 1000 hp even the largest case, 75, leaves the character alive, so death never
        // interferes.
        DamageManager* dm = character("Enemy", NPCType::Enemy, 1000);
        GameObject* head = GameObject::create("Head", &dm->transform());
        auto* zone = head->addComponent<game::Hit_Head>();
        zone->DamageMult = c.mult;
        // The zone looks up its character during this frame; before it damageManage is not yet
        // set.
        tick();
        ASSERT_EQ(zone->damageManage.get(), dm);
        zone->OnHit(hitAt(*head), *bullet(c.damage, 40));
        EXPECT_EQ(dm->hp, 1000 - c.dealt);
        EXPECT_EQ(dm->lastHitObject(), head);
        EXPECT_EQ(dm->lastHitVelocity(), Vec3(0, 0, 40)) << "forward x hit force, whatever the multiplier";
        EXPECT_FLOAT_EQ(dm->distanceOfLastHit(), 10.0f);
    }
}

TEST_F(HitZoneTest, ZonesFindTheirCharacterAndWithoutOneOnlyLeaveTheParticle) {
    startMission();
    DamageManager* dm = character("Enemy");
    GameObject* spine = GameObject::create("Spine", &dm->transform());
    // The arm hangs two levels below the character, so the zones must search past their direct
    // parent. Both zones sit on the same object and register separately, which makes two entries
    // in hitBodies.
    GameObject* arm = GameObject::create("Arm", &spine->transform());
    auto* body = arm->addComponent<game::Hit_Body>();
    auto* box = arm->addComponent<game::Hit_Box>();
    GameObject* wall = GameObject::create("Wall");
    auto* plain = wall->addComponent<game::Hit_Box>();
    auto* normal = wall->addComponent<game::Hit_Normal>();
    // Set before the tick because the flag is copied when the zones connect. The zone on the wall
    // has no character to copy from and keeps its own true.
    dm->haveAction = false;
    tick();
    EXPECT_EQ(body->damageManage.get(), dm);
    EXPECT_EQ(box->damageManage.get(), dm);
    EXPECT_EQ(plain->damageManage.get(), nullptr);
    EXPECT_EQ(dm->hitBodies.size(), 2u);
    EXPECT_FALSE(body->action) << "the character's action flag is copied to its zones";
    EXPECT_TRUE(plain->action);

    // Stands in for real template loading: the spawned object is empty and takes the template's
    // path as its name.
    kits::TemplateSpawner::install([](const TemplateRef& ref, Vec3 p, Quat q, Transform* parent) {
        GameObject* fx = GameObject::create(ref.path, parent);
        fx->transform().setPositionAndRotation(p, q);
        return fx;
    });
    plain->hitParticle = normal->hitParticle = TemplateRef{"Effects/BloodHit"};
    plain->sticky = true;
    plain->OnHit(hitAt(*wall), *bullet(30, 10));
    normal->OnHit(hitAt(*wall), *bullet(30, 10));
    // The spawner is installed globally, so it is removed before the assertions, where a failure
    // would leave the test early.
    kits::TemplateSpawner::install(nullptr);
    ASSERT_NE(plain->lastParticle(), nullptr);
    // The stub named the object Effects/BloodHit, so the name FX must have been given by the
    // sticky zone after spawning.
    EXPECT_EQ(plain->lastParticle()->name(), "FX");
    EXPECT_NE(normal->lastParticle(), nullptr);
    EXPECT_EQ(dm->hp, 100);
}

} // namespace
