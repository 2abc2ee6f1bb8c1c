#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/QualitySettings.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testsupport::EngineTest {
protected:
    // The richest preset shows every particle content asks for.
    ParticleSystemTest() { QualitySettings::setQualityLevel(QualitySettings::presetCount() - 1); }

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
    ps->alphaHold = 0.5f; // smoke stays thick for half its life, then thins
    EXPECT_NEAR(ps->currentColor(p).a, 1.0f, 1e-4f);
    ps->simulate(0.25f);
    EXPECT_NEAR(ps->currentColor(ps->particle(0)).a, 0.5f, 1e-4f);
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

// The preset thins a burst evenly and never to nothing; the play runs out at the same moment on
// every preset, so a pooled effect's return (an object's activity, which replays check) does not
// depend on how it is drawn.
TEST_F(ParticleSystemTest, ThePresetThinsParticlesButNotWhenThePlayRunsOut) {
    const struct {
        int preset;
        int burst;
        int shown;
    } cases[] = {{0, 10, 4}, {1, 10, 6}, {2, 10, 9}, {3, 10, 10}, {5, 10, 10}, {0, 1, 1}, {0, 2, 1}, {1, 3, 2}};
    int runOutFrame = -1;
    for (const auto& c : cases) {
        QualitySettings::setQualityLevel(c.preset);
        ParticleSystem* ps = make([&](ParticleSystem& p) {
            p.burstCount = c.burst;
            p.duration = 0.1f;
            p.startLifetime = {0.2f, 0.5f};
            p.stopAction = ParticleSystem::StopAction::Disable;
        });
        EXPECT_EQ(ps->particleCount(), c.shown) << "preset " << c.preset << ", burst " << c.burst;
        // Emission ends on the frame its 0.1 s are up; the longest life (0.5 s) runs out after.
        int frames = 0;
        while (ps->gameObject().activeSelf() && frames < 100) tick(), ++frames;
        EXPECT_TRUE(frames >= 18 && frames <= 20) << frames;
        if (runOutFrame < 0) runOutFrame = frames;
        EXPECT_EQ(frames, runOutFrame) << "preset " << c.preset << ", burst " << c.burst;
        destroy(&ps->gameObject());
    }
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheGamesRandomNumbersAlone) {
    Random::setSeed(7);
    const float expected = Random::value();
    Random::setSeed(7);
    ParticleSystem* ps = make([](ParticleSystem& p) {
        p.burstCount = 50;
        p.emissionRate = 100.0f;
        p.shape = ParticleSystem::Shape::Sphere;
        p.radius = 1.0f;
    });
    tick(10);
    EXPECT_GT(ps->particleCount(), 50);
    EXPECT_EQ(Random::value(), expected);
}

// A flash's smoke is a system of its own below it: playing the flash plays both, and the flash's
// stop action waits for the smoke.
TEST_F(ParticleSystemTest, PlayStartsTheSystemsBelowAndTheStopActionWaitsForThem) {
    GameObject* root = GameObject::create("Flash");
    root->setActive(false);
    auto* flash = root->addComponent<ParticleSystem>();
    flash->playOnAwake = false;
    flash->duration = 0.05f;
    flash->startLifetime = {0.05f, 0.05f};
    flash->stopAction = ParticleSystem::StopAction::Disable;
    GameObject* smokeObject = GameObject::create("Smoke", &root->transform());
    auto* smoke = smokeObject->addComponent<ParticleSystem>();
    smoke->playOnAwake = false;
    smoke->burstCount = 3;
    smoke->duration = 0.05f;
    smoke->startLifetime = {1.0f, 1.0f};
    root->setActive(true);
    EXPECT_EQ(smoke->particleCount(), 0);
    flash->play();
    EXPECT_EQ(smoke->particleCount(), 3);
    tick(15); // half a second: the flash is long gone, the smoke is not
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(smoke->particleCount(), 3);
    tick(25);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(ParticleSystemTest, FallingParticlesLandOnTheFloorTheyWereThrownFrom) {
    GameObject* go = GameObject::create("Debris");
    go->setActive(false);
    go->transform().setPosition({0, 2, 0});
    auto* ps = go->addComponent<ParticleSystem>();
    ps->burstCount = 20;
    ps->shape = ParticleSystem::Shape::Sphere;
    ps->startSpeed = {3.0f, 6.0f};
    ps->startLifetime = {5.0f, 5.0f};
    ps->gravity = 9.8f;
    ps->collideFloor = true;
    ps->floorOffset = -0.5f;
    ps->bounce = 0.3f;
    go->setActive(true);
    float lowest = 10.0f;
    for (int frame = 0; frame < 90; ++frame) {
        tick();
        for (int i = 0; i < ps->particleCount(); ++i) lowest = std::min(lowest, ps->worldPosition(ps->particle(i)).y);
    }
    EXPECT_FLOAT_EQ(lowest, 1.5f);
    for (int i = 0; i < ps->particleCount(); ++i) EXPECT_LT(glm::length(ps->particle(i).velocity), 0.5f) << i;
}

} // namespace
