#include "engine/render/ParticleSystem.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testsupport::EngineTest {
protected:
    // A system configured before it wakes, as content would have it.
    ParticleSystem* make(const std::function<void(ParticleSystem&)>& configure) {
        GameObject* go = GameObject::create("Effect");
        go->setActive(false);
        auto* ps = go->addComponent<ParticleSystem>();
        configure(*ps);
        go->setActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeAndTheRateFillsTheDuration) {
    ParticleSystem* ps = make([](ParticleSystem& p) {
        p.burstCount = 5;
        p.emissionRate = 10.0f;
        p.duration = 1.0f;
        p.startLifetime = {0.5f, 0.5f};
    });
    EXPECT_EQ(ps->particleCount(), 5); // the burst comes with the activation
    ps->simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 5 + 2); // 2.5 owed by the rate, 2 emitted
    ps->simulate(0.3f);                    // the burst is older than its lifetime
    EXPECT_EQ(ps->particleCount(), 5);     // 2 from the first step, 3 from this one
    EXPECT_TRUE(ps->isEmitting());
    ps->simulate(0.5f); // past the duration: emission ends
    EXPECT_FALSE(ps->isEmitting());
    ps->simulate(0.6f);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleSystemTest, ParticlesFlyFadeAndGrowOverTheirLife) {
    ParticleSystem* ps = make([](ParticleSystem& p) {
        p.burstCount = 1;
        p.startSpeed = {2.0f, 2.0f};
        p.coneAngle = 0.0f; // straight along the object's forward axis
        p.startLifetime = {1.0f, 1.0f};
        p.startSize = {1.0f, 1.0f};
        p.endSize = 3.0f;
        p.startColor = {1, 1, 1, 1};
        p.endColor = {1, 1, 1, 0};
    });
    ps->simulate(0.5f);
    const ParticleSystem::Particle& p = ps->particle(0);
    EXPECT_NEAR(ps->worldPosition(p).z, 1.0f, 1e-4f);
    EXPECT_NEAR(ps->currentSize(p), 2.0f, 1e-4f);
    EXPECT_NEAR(ps->currentColor(p).a, 0.5f, 1e-4f);
}

// A pooled flash plays again and again from the store it was given when it woke.
TEST_F(ParticleSystemTest, ReplaysReuseTheStoreAndTheStopActionHandsTheObjectBack) {
    ParticleSystem* ps = make([](ParticleSystem& p) {
        p.burstCount = 300;
        p.maxParticles = 100;
        p.duration = 0.1f;
        p.startLifetime = {0.05f, 0.05f};
        p.stopAction = ParticleSystem::StopAction::Disable;
    });
    EXPECT_EQ(ps->capacity(), 100);
    EXPECT_EQ(ps->particleCount(), 100); // beyond the store a burst is cut short
    const ParticleSystem::Particle* store = &ps->particle(0);
    for (int play = 0; play < 3; ++play) {
        tick(5); // the particles die, then the emission runs out
        EXPECT_FALSE(ps->gameObject().activeSelf()) << play;
        ps->gameObject().setActive(true); // what a pool does with a free copy
        EXPECT_EQ(ps->particleCount(), 100);
        EXPECT_EQ(&ps->particle(0), store);
    }
}

TEST_F(ParticleSystemTest, AStoreAskedTooLargeIsClampedAndLoopsBurstAgain) {
    ParticleSystem* ps = make([](ParticleSystem& p) {
        p.maxParticles = 1 << 30;
        p.burstCount = 2;
        p.loop = true;
        p.duration = 0.5f;
        p.startLifetime = {5.0f, 5.0f};
    });
    EXPECT_EQ(ps->capacity(), ParticleSystem::kMaxParticles);
    ps->simulate(0.6f);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_TRUE(ps->isEmitting());
    ps->stop();
    ps->simulate(0.6f);
    EXPECT_EQ(ps->particleCount(), 4); // stopping leaves the live ones to run out
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

} // namespace
