#include "engine/content/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "game/opponents/BurstFire.h"
#include "game/opponents/EnemyFire.h"
#include "game/opponents/ObjectPooler.h"
#include "game/opponents/ShellExplosion.h"
#include "game/player/PlayerHealth.h"
#include "kits/haptics/Haptics.h"
#include "kits/haptics/NullHaptics.h"
#include "kits/weapon/PlayerHealthBase.h"
#include "tests/game/opponents/OpponentsFixture.h"

#include <cmath>

using namespace engine;
using game::DamageManager;

namespace {

// The player's health as a log of the game times it was hit at.
class ShotLog : public kits::PlayerHealthBase {
public:
    void takeDamage(float amount) override {
        times.push_back(Time::time());
        health -= amount;
    }
    std::vector<double> times;
};

class EnemyWeaponsTest : public testsupport::OpponentsTest {
protected:
    ShotLog* shotLog() {
        auto* log = gsm->currentPlayer->addComponent<ShotLog>();
        return log;
    }
    game::BurstFire* burstFire() {
        auto* fire = GameObject::create("Gunman")->addComponent<game::BurstFire>();
        tick(1, 1.0 / 60.0); // Start
        return fire;
    }
    // Groups shot times into runs of shots `fireRate`-ish apart: {first shot, shots, pause after}.
    struct Run {
        double start;
        int shots;
        double gapAfter;
    };
    static std::vector<Run> runs(const std::vector<double>& t) {
        std::vector<Run> out;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (out.empty() || t[i] - t[i - 1] > 0.15) {
                if (!out.empty()) out.back().gapAfter = t[i] - t[i - 1];
                out.push_back({t[i], 0, 0});
            }
            ++out.back().shots;
        }
        return out;
    }
};

// At 60 frames a second a step starts every 3 frames; `shooting` lets one shot through every
// other step, and the many steps waiting out a pause keep firing into the next burst.
TEST_F(EnemyWeaponsTest, BurstFireRunsFourShotsThenRunsOfSixteen) {
    startMission();
    ShotLog* log = shotLog();
    game::BurstFire* fire = burstFire();
    const double opened = Time::time();
    fire->StartFire();
    for (int frame = 0; frame < 60 * 12; ++frame) tick(1, 1.0 / 60.0);
    ASSERT_GE(log->times.size(), 20u);
    EXPECT_GE(log->times.front() - opened, 1.0);
    EXPECT_LT(log->times.front() - opened, 1.1);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(log->times[i] - log->times[i - 1], 0.1, 0.02);
    const std::vector<Run> r = runs(log->times);
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r[0].shots, 4);
    EXPECT_NEAR(r[0].gapAfter, 1.55, 0.03);
    for (std::size_t i = 1; i + 1 < r.size(); ++i) {
        EXPECT_EQ(r[i].shots, 16) << "run " << i;
        EXPECT_NEAR(r[i].gapAfter, 0.35, 0.03) << "run " << i;
    }
}

TEST_F(EnemyWeaponsTest, FireEventClosesItsWindowAndCancelsPendingSteps) {
    startMission();
    ShotLog* log = shotLog();
    game::BurstFire* fire = burstFire();
    fire->FindPlayer();
    const double opened = Time::time();
    fire->FireEvent(5.0f);
    for (int frame = 0; frame < 60 * 9; ++frame) tick(1, 1.0 / 60.0);
    ASSERT_FALSE(log->times.empty());
    EXPECT_GE(log->times.front() - opened, 1.0);
    EXPECT_LE(log->times.back() - opened, 6.0 + 1e-6);
    EXPECT_GT(log->times.back() - opened, 5.0);
    EXPECT_FALSE(fire->_canfire);
}

// The bonus comes with the enemy's own death notification: once, and only while the player is
// hurt but alive. A ragdoll death switches the enemy off first, and with it the subscription.
TEST_F(EnemyWeaponsTest, EnemyFireGivesItsDeathBonusOnceAndNotAfterARagdollDeath) {
    struct Case {
        DamageManager::DeathType death;
        float health;
        float expected;
    };
    for (Case c : {Case{DamageManager::DeathType::Animation, 50, 53},
                   {DamageManager::DeathType::Animation, 100, 100},
                   {DamageManager::DeathType::Animation, 0, 0},
                   {DamageManager::DeathType::Ragdoll, 50, 50}}) {
        engine_ = std::make_unique<Engine>();
        startMission();
        ShotLog* log = shotLog();
        DamageManager* enemy = character("Rifleman");
        enemy->deathType = c.death;
        auto* fire = enemy->gameObject().addComponent<game::EnemyFire>();
        runGame(1.2); // finds the player after a second
        log->health = c.health;
        enemy->ApplyDamage(100, Vec3(0), nullptr, 1);
        tick();
        EXPECT_FLOAT_EQ(log->health, c.expected) << static_cast<int>(c.death) << " at " << c.health;
        if (!fire->gotBonus) continue;
        fire->IncrementHealth();
        EXPECT_FLOAT_EQ(log->health, c.expected) << "a second bonus";
    }
}

TEST_F(EnemyWeaponsTest, EnemyFireShootsOnItsIntervalWhileAliveAndFiring) {
    startMission();
    ShotLog* log = shotLog();
    DamageManager* enemy = character("Rifleman");
    auto* fire = enemy->gameObject().addComponent<game::EnemyFire>();
    fire->timeToShoot = 2.0f;
    fire->damage = 5.0f;
    runGame(4.5);
    EXPECT_EQ(log->times.size(), 2u);
    fire->StopFire();
    runGame(3.0);
    EXPECT_EQ(log->times.size(), 2u);
    fire->StartFire(); // the countdown ran on: the next step fires
    tick();
    EXPECT_EQ(log->times.size(), 3u);
    enemy->ApplyDamage(100, Vec3(0), nullptr, 1);
    runGame(5.0);
    EXPECT_EQ(log->times.size(), 3u);
}

TEST_F(EnemyWeaponsTest, ShellSpreadFollowsItsAccuracy) {
    startMission();
    for (float accuracy : {100.0f, 80.0f}) {
        for (int i = 0; i < 50; ++i) {
            auto* shell = GameObject::create("Shell")->addComponent<game::ShellExplosion>();
            shell->accuracy = accuracy;
            shell->RandomShot();
            const float a = accuracy == 100.0f ? 0.0f : 0.2f;
            EXPECT_EQ(shell->offset.x, 0.0f);
            EXPECT_LE(std::abs(shell->offset.y), a + 1e-6f);
            EXPECT_LE(std::abs(shell->offset.z), a + 1e-6f);
            destroy(&shell->gameObject());
        }
    }
}

// Each collider of the player in the blast gets its own amount; the player's health takes the
// first and ignores the second behind its hit flash. The camera shakes and is put back.
TEST_F(EnemyWeaponsTest, ABlastCatchingTwoPlayerCollidersCostsHealthOnce) {
    auto haptics = std::make_unique<kits::NullHaptics>();
    kits::NullHaptics* pulses = haptics.get();
    kits::Haptics::install(std::move(haptics));
    startMission();
    gsm->healthParrent = screen("HealthHolder");
    gsm->DamageEffect = screen("DamageEffect");
    GameObject* body = gsm->currentPlayer.get();
    auto* health = body->addComponent<game::PlayerHealth>();
    body->setLayer(13);
    body->addComponent<SphereCollider>()->radius = 0.4f;
    body->addComponent<SphereCollider>()->center = Vec3(0, 1.5f, 0);
    gsm->playerCam = GameObject::create("PlayerCam", &body->transform());
    tick();
    auto* shellObject = GameObject::create("Shell");
    shellObject->transform().setPosition(body->transform().position() + Vec3(1, 0, 0));
    auto* shell = shellObject->addComponent<game::ShellExplosion>();
    shell->playermask = 1u << 13;
    shell->accuracy = 100.0f;
    shell->explosionAudio = shellObject->addComponent<AudioSource>();
    auto bang = std::make_shared<AudioClip>();
    bang->length = 1.0f;
    shell->explosionClip.push_back({"bang", bang});
    tick();
    shell->Explode();
    EXPECT_EQ(shell->colliders.size(), 2u);
    EXPECT_GE(health->health, 100.0f - 9.0f);
    EXPECT_LE(health->health, 100.0f - 7.0f);
    EXPECT_EQ(pulses->played, (std::vector<kits::HapticPattern>{kits::HapticPattern::Warning}));
    tick(3);
    EXPECT_NE(gsm->playerCam->transform().localPosition(), Vec3(0.0f));
    runGame(1.1); // the shell goes with its sound, before the shake has run out
    EXPECT_EQ(gsm->playerCam->transform().localPosition(), Vec3(0.0f));
    kits::Haptics::install(nullptr);
}

// Flashes that destroy themselves after use leave holes the pool fills one request at a time.
TEST_F(EnemyWeaponsTest, PoolReplacesDestroyedCopiesAndGrowsWhenAllAreBusy) {
    startMission();
    auto* pool = GameObject::create("Pool")->addComponent<game::ObjectPooler>();
    pool->m_pooledObject = TemplateRef{"Effects/BloodHit"};
    tick();
    ASSERT_EQ(pool->m_pooledObjects.size(), 20u);
    std::vector<GameObject*> first;
    for (int i = 0; i < 20; ++i) {
        GameObject* copy = pool->GetPooledObject();
        ASSERT_NE(copy, nullptr);
        copy->setActive(true);
        destroy(copy, 0.1f);
        first.push_back(copy);
    }
    runGame(0.2);
    for (int i = 0; i < 20; ++i) {
        GameObject* copy = pool->GetPooledObject();
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(pool->m_pooledObjects[static_cast<std::size_t>(i)].get(), copy);
        copy->setActive(true);
    }
    EXPECT_EQ(pool->m_pooledObjects.size(), 20u);
    GameObject* extra = pool->GetPooledObject(); // all busy: one more copy
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pool->m_pooledObjects.size(), 21u);
    pool->m_willGrow = false;
    extra->setActive(true);
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
}

} // namespace
