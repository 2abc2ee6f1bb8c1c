#include "game/opponents/Blast.h"

#include "engine/content/Instantiate.h"
#include "game/modes/Intrectable.h"
#include "game/opponents/Hit_Box.h"
#include "kits/bullet/Bullet.h"
#include "kits/core/TemplateSpawner.h"
#include "kits/weapon/Breakable.h"
#include "tests/game/opponents/OpponentsFixture.h"

using namespace engine;
using game::DamageManager;
using game::NPCType;

namespace {

class BlastTest : public testsupport::OpponentsTest {
protected:
    // A character standing at `at` with one hit zone a metre up, unless `zoned` is false.
    DamageManager* standing(const char* name, Vec3 at, NPCType type = NPCType::Enemy, bool zoned = true) {
        DamageManager* dm = character(name, type);
        dm->transform().setPosition(at);
        if (zoned) GameObject::create("Chest", &dm->transform())->transform().setLocalPosition(Vec3(0, 1, 0));
        if (zoned) dm->transform().find("Chest")->gameObject().addComponent<game::Hit_Box>();
        return dm;
    }

    game::Blast* blast(Vec3 at) {
        auto* b = GameObject::create("Blast")->addComponent<game::Blast>();
        b->transform().setPosition(at);
        b->killRadius = 3.0f;
        b->hurtRadius = 6.0f;
        b->hurtDamage = 60;
        return b;
    }
};

TEST_F(BlastTest, TakesTheNearHurtsTheMiddleAndSparesTheFar) {
    startMission();
    struct Case {
        const char* name;
        Vec3 at;
        NPCType type;
        bool zoned;
        int hpAfter; // 0: all of it gone
    };
    const Case cases[] = {
        {"Near", Vec3(2, 0, 0), NPCType::Enemy, true, 0},
        {"Bare", Vec3(0, 0, -2.5f), NPCType::Civilian, false, 0}, // no zones: measured to its feet
        {"Middle", Vec3(0, 0, 4.5f), NPCType::Enemy, true, 70},   // half way out: half the hurt
        {"Edge", Vec3(-6, 0, 0), NPCType::Enemy, true, 100},
        {"Player", Vec3(1, 0, 0), NPCType::Player, true, 100},
    };
    std::vector<DamageManager*> dms;
    for (const Case& c : cases) dms.push_back(standing(c.name, c.at, c.type, c.zoned));
    DamageManager* away = standing("Away", Vec3(0, 0, 1));
    tick();
    away->gameObject().setActive(false);

    blast(Vec3(0, 1, 0));
    tick();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        if (cases[i].hpAfter == 0)
            EXPECT_LE(dms[i]->hp, 0);
        else
            EXPECT_EQ(dms[i]->hp, cases[i].hpAfter);
    }
    EXPECT_EQ(away->hp, 100) << "nothing inactive is touched";

    // The push goes to the nearest zone, away from the blast and upward.
    DamageManager* near = dms[0];
    EXPECT_EQ(near->lastHitObject(), &near->transform().find("Chest")->gameObject());
    EXPECT_GT(near->lastHitVelocity().x, 0.0f);
    EXPECT_GT(near->lastHitVelocity().y, 0.0f);
    EXPECT_NEAR(near->distanceOfLastHit(), 2.0f, 1e-4f);

    tick();
    EXPECT_TRUE(near->isDead);
    EXPECT_TRUE(registry->currentCivilians.empty()) << "the civilian's death reaches the registry";
}

// A blast kill is a body kill: a level that wants head shots only is lost by it.
TEST_F(BlastTest, KillsAreNotHeadShots) {
    startMission(1, game::CheckHeadshot::Yes);
    standing("Guard", Vec3(1, 0, 0));
    tick();
    blast(Vec3(0));
    tick(3);
    EXPECT_TRUE(registry->currentEnemies.empty());
    EXPECT_GT(secondsUntilShown(gsm->levelFailScreen, 1.2), 0.8);
}

// The shipped car, shot once: it gives way to its wreck, which stays; the blast takes the
// guard beside it and sets off the fuel tank a few metres on, which blows a frame later.
TEST_F(BlastTest, AShotCarLeavesItsWreckAndSetsOffWhatStandsBy) {
    kits::TemplateSpawner::install(
        [](const TemplateRef& ref, Vec3 p, Quat q, Transform* parent) { return instantiate(ref, p, q, parent); });
    startMission();
    GameObject* car = instantiate(std::string_view("Kit/Explosives/Car Black"), Vec3(0), Quat(1, 0, 0, 0));
    GameObject* tank = instantiate(std::string_view("Kit/Explosives/Fuel Tank"), Vec3(4, 0, 0), Quat(1, 0, 0, 0));
    ASSERT_TRUE(car && tank);
    DamageManager* guard = standing("Guard", Vec3(-2, 0, 1));
    DamageManager* bystander = standing("Bystander", Vec3(-30, 0, 0));
    int tankEvents = 0;
    tank->getComponent<game::Intrectable>()->events.at(0).addListener([&] { ++tankEvents; });
    tick();

    auto* bullet = GameObject::create("Bullet")->addComponent<kits::Bullet>();
    bullet->gameObject().setActive(false);
    bullet->damage = 100;
    RaycastHit hit;
    hit.gameObject = &car->transform().find("Body")->gameObject();
    hit.point = hit.gameObject->transform().position();
    hit.gameObject->getComponent<kits::HitReceiver>()->OnHit(hit, *bullet);
    tick(4);

    EXPECT_FALSE(car->activeSelf());
    GameObject* wreck = car->getComponent<kits::Breakable>()->pieces();
    ASSERT_TRUE(wreck);
    EXPECT_EQ(wreck->name(), "Car Wreck");
    EXPECT_TRUE(guard->isDead);
    EXPECT_EQ(bystander->hp, 100);
    EXPECT_FALSE(tank->activeSelf()) << "the tank caught";
    EXPECT_EQ(tankEvents, 1);
    tick(30 * 30);
    EXPECT_TRUE(wreck->activeInHierarchy()) << "the wreck stays";
}

} // namespace
