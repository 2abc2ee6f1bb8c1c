/*
 * Checks that health starts at its maximum and that damage sent as a named message arrives at the
 * virtual takeDamage. The subclass counts its hits and halves the amount, so a test can tell
 * whether its override ran or the base was called directly.
 */
#include "kits/weapon/PlayerHealthBase.h"

#include "engine/reflect/Registry.h"
#include "support/EngineFixture.h"

using namespace engine;
using kits::PlayerHealthBase;

namespace {

// The shape of the game's adaptation: it overrides the operations and inherits the message.
class ShieldedHealth : public PlayerHealthBase {
public:
    int hits = 0;
    void takeDamage(float amount) override {
        ++hits;
        PlayerHealthBase::takeDamage(amount / 2);
    }
};

LONGSHOT_COMPONENT(ShieldedHealth) { type.base<PlayerHealthBase>(); }

using PlayerHealthBaseTest = testsupport::EngineTest;

TEST_F(PlayerHealthBaseTest, StartsFullAndAnswersTakeDamageSentByName) {
    GameObject* player = GameObject::create("Player");
    auto* health = player->addComponent<PlayerHealthBase>();
    health->maxHealth = 80.0f;
    tick();
    EXPECT_FLOAT_EQ(health->health, 80.0f);
    player->sendMessage("TakeDamage", 30.0f);
    player->sendMessage("TakeDamage", 5); // an integer amount is still an amount
    // 80 - 30 - 5 = 45, so both messages counted.
    EXPECT_FLOAT_EQ(health->health, 45.0f);
    health->addHealth(100.0f);
    // Adding health does not stop at maxHealth: 45 + 100 gives 145 although the maximum is 80.
    EXPECT_FLOAT_EQ(health->health, 145.0f);
    health->takeDamage(145.0f);
    EXPECT_FALSE(health->alive());
}

TEST_F(PlayerHealthBaseTest, TheMessageReachesTheAdaptationsOverride) {
    GameObject* player = GameObject::create("Player");
    auto* health = player->addComponent<ShieldedHealth>();
    tick();
    player->sendMessage("TakeDamage", 20.0f);
    EXPECT_EQ(health->hits, 1);
    // The override halves 20 to 10, which leaves 90 of the default 100.
    EXPECT_FLOAT_EQ(health->health, 90.0f);
}

} // namespace
