/*
 * Checks that a killing hit to the head marks the character and the stored head-shot count, and
 * pays 25 in the story modes. Each case builds a character with a head and a spine zone, ties the
 * reward component to its death event, and hands a hit straight to one zone. One tick later the
 * character, the preferences and the mission state are read.
 */
#include "game/mission/HeadshotReward.h"

#include "game/opponents/Hit_Body.h"
#include "game/opponents/Hit_Head.h"
#include "kits/bullet/Bullet.h"
#include "tests/game/opponents/OpponentsFixture.h"

using namespace engine;

namespace {

class HeadshotRewardTest : public testsupport::OpponentsTest {};

// The reward follows the zone of the killing hit, in the story modes only (survival and PVP pay
// per kill instead); the head-shot mark that level scripts read is set in every mode.
TEST_F(HeadshotRewardTest, AKillingHitToTheHeadPaysInTheStoryModes) {
    struct Case {
        int mode;
        const char* zone;
        bool paid;
    };
    for (Case c : {Case{1, "Head", true}, {3, "Head", true}, {1, "Spine", false}, {100, "Head", false}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.zone);
        engine_ = std::make_unique<Engine>();
        startMission(c.mode);
        game::DamageManager* dm = character("Enemy");
        // Listeners are bound by method name, so EnemyDied has to keep matching the component's
        // method.
        dm->onDeath.entries.push_back({Ref<Object>(dm->gameObject().addComponent<game::HeadshotReward>()), "EnemyDied", {}});
        GameObject* head = GameObject::create("Head", &dm->transform());
        head->addComponent<game::Hit_Head>()->DamageMult = 1;
        GameObject* spine = GameObject::create("Spine", &dm->transform());
        spine->addComponent<game::Hit_Body>()->DamageMult = 1;
        GameObject::create("Other")->addComponent<game::DamageManager>(); // keeps the mission going
        tick();
        auto* bullet = GameObject::create("Bullet")->addComponent<kits::Bullet>();
        bullet->damage = 200;
        bullet->gameObject().setActive(false);
        RaycastHit hit;
        hit.gameObject = c.zone == std::string("Head") ? head : spine;
        // No bullet flies here: the zone is reached through the base type shared by head and body.
        // At a multiplier of 1, the damage of 200 kills with one hit.
        hit.gameObject->getComponent<kits::HitReceiver>()->OnHit(hit, *bullet);
        tick();
        EXPECT_TRUE(dm->isDead);
        EXPECT_EQ(dm->isHeadShot, c.zone == std::string("Head"));
        EXPECT_EQ(game::PlayerPrefsManager::GetHeadshot(), c.zone == std::string("Head") ? 1 : 0);
        EXPECT_EQ(gsm->isHeadshot, c.paid);
        // Survival adds its own reward for the kill, so 0 would be the wrong expectation there.
        if (c.mode != 100) {
            EXPECT_EQ(gsm->reward, c.paid ? 25 : 0);
        }
    }
}

} // namespace
