#include "game/opponents/Enemy.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class EnemyTest : public testsupport::EngineTest {
protected:
    // A wanderer standing `height` above a wide floor whose top is at y = 0.
    game::Enemy* wanderer(float height) {
        auto* floor = GameObject::create("Floor");
        floor->transform().setPosition({0, -0.5f, 0});
        floor->addComponent<BoxCollider>()->size = Vec3(400, 1, 400);
        GameObject* go = GameObject::create("Wanderer");
        go->transform().setPosition({0, height, 0});
        auto* controller = go->addComponent<CharacterController>();
        controller->center = Vec3(0, 0.9f, 0);
        controller->height = 1.8f;
        controller->radius = 0.3f;
        return go->addComponent<game::Enemy>();
    }
};

TEST_F(EnemyTest, DecisionsComeEveryDelayAndTheIdleStillTurnsTowardTheDestination) {
    game::Enemy* enemy = wanderer(0.0f);
    enemy->AiDelayMin = enemy->AiDelayMax = 2.0f;
    enemy->PatolDistance = 50.0f;
    tick(); // the first frame decides
    std::vector<double> decided{engine().time().gameTime};
    float last = enemy->targetPosition.x;
    for (int frame = 0; frame < 30 * 7; ++frame) {
        tick();
        if (enemy->targetPosition.x != last) decided.push_back(engine().time().gameTime);
        last = enemy->targetPosition.x;
    }
    ASSERT_EQ(decided.size(), 4u);
    // The deciding frame itself does not count down, and the countdown's rounding may cost one
    // frame more.
    for (std::size_t i = 1; i < decided.size(); ++i) {
        EXPECT_GT(decided[i] - decided[i - 1], 2.0);
        EXPECT_LT(decided[i] - decided[i - 1], 2.0 + 2.5 / 30.0);
    }
    enemy->state = 1;
    enemy->timethink = 100.0f;
    enemy->targetPosition = Vec3(30, 0, 0);
    const Vec3 where = enemy->transform().position();
    tick(30);
    EXPECT_NEAR(glm::dot(enemy->transform().forward(), kRight), 1.0f, 0.01f);
    EXPECT_NEAR(glm::distance(enemy->transform().position(), where), 0.0f, 0.05f);
}

// Gravity builds the fall speed while airborne; on the ground it stops growing but is kept.
TEST_F(EnemyTest, AFallSpeedIsKeptAfterLanding) {
    game::Enemy* enemy = wanderer(6.0f);
    tick();
    enemy->state = 1;
    enemy->timethink = 100.0f;
    EXPECT_NEAR(enemy->fallvelocity, -90.0f / 30.0f, 1e-3f);
    for (int frame = 0; frame < 30 && !enemy->isGrounded; ++frame) tick();
    ASSERT_TRUE(enemy->isGrounded);
    const float landed = enemy->fallvelocity;
    EXPECT_LT(landed, -6.0f);
    tick(30);
    EXPECT_FLOAT_EQ(enemy->fallvelocity, landed);
    EXPECT_NEAR(enemy->transform().position().y, 0.0f, 0.1f);
}

} // namespace
