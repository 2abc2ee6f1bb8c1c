#include "engine/render/Outline.h"
#include "tests/game/opponents/OpponentsFixture.h"

using namespace engine;

namespace {

class EnemyOutlinesTest : public testsupport::OpponentsTest {
protected:
    static bool outlined(const game::DamageManager* npc) {
        auto* o = npc->gameObject().getComponent<Outline>();
        return o && o->enabled();
    }
};

// The outline button's switch outlines the living enemies only, follows a death at once, and
// takes every outline away when it goes off.
TEST_F(EnemyOutlinesTest, TheSwitchOutlinesLivingEnemiesOnly) {
    startMission();
    game::DamageManager* gunman = character("Gunman");
    game::DamageManager* runner = character("Runner", game::NPCType::EnemyAi);
    game::DamageManager* civilian = character("Walker", game::NPCType::Civilian);
    game::DamageManager* police = character("Officer", game::NPCType::Police);
    tick();
    EXPECT_FALSE(outlined(gunman));

    gsm->outlineCheck = true;
    tick();
    EXPECT_TRUE(outlined(gunman));
    EXPECT_TRUE(outlined(runner));
    EXPECT_FALSE(outlined(civilian));
    EXPECT_FALSE(outlined(police));

    runner->isDead = true;
    tick();
    EXPECT_FALSE(outlined(runner));
    EXPECT_TRUE(outlined(gunman));

    gsm->outlineCheck = false;
    tick();
    EXPECT_FALSE(outlined(gunman));
}

} // namespace
