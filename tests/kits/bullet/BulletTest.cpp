/*
 * Flies bullets through small scenes and checks what they strike, whom they tell and how they
 * affect time. The fixture publishes a recording final camera and a spawner that makes bare
 * objects, so no content files are needed. A shot starts at the origin and travels along +Z; the
 * receiver counts the hit, and the final camera records the target it is handed. At the default
 * step of 1/30 s, a speed of 60 means 2 units a frame. The last two tests put an action camera
 * under the bullet and watch the time scale.
 */
#include "kits/bullet/Bullet.h"

#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "kits/bullet/ActionCamera.h"
#include "kits/bullet/FinalCameraHandover.h"
#include "kits/bullet/HitReceiver.h"
#include "kits/bullet/HitRoot.h"
#include "kits/bullet/SlowMotionGate.h"
#include "kits/core/TemplateSpawner.h"
#include "support/EngineFixture.h"

#include <vector>

using namespace engine;
using kits::ActionCamera;
using kits::Bullet;
using kits::HitReceiver;

namespace {

class CountingReceiver : public HitReceiver {
public:
    int hits = 0;
    float lastDistance = 0;
    // The distance is taken before the base class handles the hit. The base call has to stay,
    // because the particle test relies on what it does.
    void OnHit(const RaycastHit& hit, Bullet& bullet) override {
        ++hits;
        lastDistance = glm::distance(bullet.shotOrigin, hit.point);
        HitReceiver::OnHit(hit, bullet);
    }
};

class RecordingFinalCamera : public Component, public kits::FinalCameraHandover {
public:
    std::vector<Transform*> targets;
    // A negative value means the camera makes no time request. A test sets 0 or more to have one
    // made during the hand-over.
    float scaleToSet = -1;
    void ActiveFinalCamera(Transform& target) override {
        targets.push_back(&target);
        if (scaleToSet >= 0) Time::scale().request(*this, scaleToSet);
    }
};

// A root marker standing in for the game's damage controller.
class CharacterRoot : public Component, public kits::HitRoot {};

// Stands in for the game state that permits slow motion, so a test can turn play on between ticks.
class PlaySwitch : public kits::SlowMotionGate {
public:
    bool running = false;
    bool playRunning() const override { return running; }
};
LONGSHOT_COMPONENT(CharacterRoot) {}

class BulletTest : public testsupport::EngineTest {
protected:
    BulletTest() {
        // The spawned object takes the template path as its name. That lets the particle test see
        // that the receiver renames it from "Effects/Blood" to "FX".
        kits::TemplateSpawner::install([](const TemplateRef& ref, Vec3 p, Quat r, Transform* parent) {
            GameObject* go = GameObject::create(ref.path, parent);
            go->transform().setPositionAndRotation(p, r);
            return go;
        });
        finalCamera = GameObject::create("FinalCameraEffect")->addComponent<RecordingFinalCamera>();
        kits::FinalCameraHandover::instance = finalCamera;
    }
    // The gate is shared beyond the test and may point at the member play, so it has to be cleared
    // before that member is destroyed.
    ~BulletTest() override { kits::SlowMotionGate::instance.clear(&play); }

    // An enemy whose chest, a thin box across the +Z axis at `z`, carries a receiver.
    CountingReceiver* makeTarget(float z) {
        // The root marker is added before the child with the receiver, because a test reads the
        // receiver's rootObject without a tick in between.
        GameObject* enemy = GameObject::create("Enemy");
        enemy->addComponent<CharacterRoot>();
        GameObject* chest = GameObject::create("Spine", &enemy->transform());
        chest->transform().setPosition({0, 0, z});
        chest->addComponent<BoxCollider>()->size = {2, 2, 0.05f};
        return chest->addComponent<CountingReceiver>();
    }
    Bullet* fire(float speed, bool finalCam) {
        GameObject* go = GameObject::create("Bullet");
        auto* b = go->addComponent<Bullet>();
        b->speed = speed;
        b->activateFinalCamera = finalCam;
        return b;
    }

    RecordingFinalCamera* finalCamera;
    PlaySwitch play;
};

TEST_F(BulletTest, HitsTheReceiverOnceAndHandsOverToTheFinalCameraOnce) {
    CountingReceiver* chest = makeTarget(10.0f);
    // The bullet is held by Ref because it is gone after the hit. The Ref then tests false, where
    // a raw pointer would dangle.
    Ref<Bullet> bullet = fire(60.0f, true);
    tick(30);
    EXPECT_EQ(chest->hits, 1);
    // The box is 0.05 deep and centred at 10, so its near face, where the ray lands, is at 9.975.
    EXPECT_NEAR(chest->lastDistance, 10.0f - 0.025f, 1e-3f);
    ASSERT_EQ(finalCamera->targets.size(), 1u);
    EXPECT_EQ(finalCamera->targets[0], &chest->transform());
    EXPECT_FALSE(bullet) << "a bullet that struck removes itself";
}

TEST_F(BulletTest, AFastBulletDoesNotPassThroughAThinTarget) {
    // One step goes from 0 to 100 while the box fills only 49.975 to 50.025. Testing the end
    // positions alone would miss it; the whole path of the step has to be checked.
    CountingReceiver* chest = makeTarget(50.0f);
    fire(3000.0f, false); // 100 units a frame
    tick(3);
    EXPECT_EQ(chest->hits, 1);
    EXPECT_TRUE(finalCamera->targets.empty()) << "no flag, no final camera";
}

TEST_F(BulletTest, PlainGeometryStopsTheBulletWithoutAHandOver) {
    GameObject* wall = GameObject::create("Wall");
    wall->transform().setPosition({0, 0, 5});
    wall->addComponent<BoxCollider>()->size = {10, 10, 0.5f};
    CountingReceiver* chest = makeTarget(10.0f);
    Bullet* bullet = fire(60.0f, true);
    Vec3 stoppedAt{0.0f};
    bullet->struck.subscribe([&](const RaycastHit& hit, HitReceiver* r) {
        // The wall is 0.5 deep around z = 5, so the near face is at 4.75. Were this callback not
        // run, stoppedAt would stay at zero and the last check would fail.
        stoppedAt = hit.point;
        EXPECT_EQ(r, nullptr);
    });
    tick(30);
    EXPECT_EQ(chest->hits, 0);
    EXPECT_TRUE(finalCamera->targets.empty());
    EXPECT_NEAR(stoppedAt.z, 4.75f, 1e-3f);
}

TEST_F(BulletTest, WithoutAFinalCameraTheHandOverIsSkipped) {
    kits::FinalCameraHandover::instance.clear(finalCamera);
    CountingReceiver* chest = makeTarget(5.0f);
    fire(60.0f, true);
    tick(10);
    EXPECT_EQ(chest->hits, 1);
    EXPECT_TRUE(finalCamera->targets.empty());
}

TEST_F(BulletTest, ReceiverFindsItsRootAndLeavesAStickyParticleNamedFX) {
    CountingReceiver* chest = makeTarget(5.0f);
    chest->hitParticle.path = "Effects/Blood";
    chest->sticky = true;
    // The search goes up from the chest to the ancestor with the root component. The crate below
    // has none, so there the topmost object is taken.
    EXPECT_EQ(chest->rootObject->name(), "Enemy");
    fire(60.0f, false);
    tick(10);
    ASSERT_NE(chest->lastParticle(), nullptr);
    EXPECT_EQ(chest->lastParticle()->name(), "FX");
    EXPECT_EQ(chest->lastParticle()->transform().parent(), &chest->transform());
    EXPECT_NEAR(chest->lastParticle()->transform().position().z, 4.975f, 1e-3f);

    GameObject* loose = GameObject::create("Crate");
    auto* r = GameObject::create("Lid", &loose->transform())->addComponent<HitReceiver>();
    EXPECT_EQ(r->rootObject.get(), loose) << "no root component: the top of the hierarchy";
}

TEST_F(BulletTest, DropPullsTheBulletDown) {
    // Nothing stands in the way, so the bullet is still in flight after 31 frames, a little over a
    // second, and the raw pointer can be read.
    Bullet* b = fire(30.0f, false);
    b->drop = 1.0f;
    tick(31);
    EXPECT_LT(b->transform().position().y, -2.0f);
    EXPECT_LT(b->forward.y, 0.0f);
}

TEST_F(BulletTest, ActionCameraSlowsTimeOnlyWhilePlayRunsAndGivesItBack) {
    kits::SlowMotionGate::instance = &play;
    makeTarget(40.0f);
    Bullet* b = fire(20.0f, true);
    auto* cam = GameObject::create("BulletCamera", &b->transform())->addComponent<ActionCamera>();
    cam->slowMotionScale = 0.1f;
    cam->easeSpeed = 3.0f;
    tick(5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "not while play stands";
    play.running = true;
    // At normal speed the 65 frames so far would cover about 43 units, past the target at 40. The
    // slowdown keeps the bullet in flight, which the reads of b below depend on.
    tick(60);
    EXPECT_LT(Time::timeScale(), 0.2f);
    EXPECT_GT(b->transform().position().z, 0.0f);
    EXPECT_LT(glm::distance(cam->transform().position(), b->transform().position()), 1.0f) << "it rides with the bullet";
    // From here the bullet may vanish in any tick, so the loop watches it through a Ref. The frame
    // limit ends the loop if it never hits.
    Ref<Bullet> flying = b;
    while (flying && Engine::current().time().frameCount < 5000) tick(1);
    EXPECT_FALSE(flying);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "normal speed once the bullet is gone";
}

TEST_F(BulletTest, ActionCameraLeavesAScaleSetByTheFinalCamera) {
    // The hit that ends the bullet also makes the final camera ask for 0.4. When the action camera
    // lets go of time, it may drop its own request but not this one.
    finalCamera->scaleToSet = 0.4f;
    makeTarget(10.0f);
    Bullet* b = fire(60.0f, true);
    GameObject::create("BulletCamera", &b->transform())->addComponent<ActionCamera>();
    tick(200);
    EXPECT_EQ(finalCamera->targets.size(), 1u);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
}

} // namespace
