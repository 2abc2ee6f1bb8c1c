#include "game/player/FinalCameraEffect.h"

#include "game/player/LastBulletEffect.h"
#include "kits/camera/SmoothFollow.h"
#include "kits/core/TemplateSpawner.h"
#include "kits/haptics/Haptics.h"
#include "kits/haptics/NullHaptics.h"
#include "tests/game/mission/MissionFixture.h"

using namespace engine;

namespace {

// The final camera rig as content lays it out: a camera with a smooth follow, and the slow-motion
// presentation with one rifle model per sniper below it.
class FinalCameraEffectTest : public testsupport::MissionTest {
protected:
    void SetUp() override {
        auto device = std::make_unique<kits::NullHaptics>();
        // The raw pointer is taken before the device is handed over, since ownership then lies
        // with Haptics and the local pointer is empty.
        haptics = device.get();
        kits::Haptics::install(std::move(device));
        // Any template path yields an object at the requested place, but only "rig" gets the
        // camera, the follow and the presentation; the anchor stays a bare transform.
        kits::TemplateSpawner::install([this](const TemplateRef& ref, Vec3 p, Quat q, Transform* parent) {
            world().beginBatch();
            GameObject* g = GameObject::create(ref.path, parent);
            g->transform().setPositionAndRotation(p, q);
            if (ref.path == "rig") {
                follow = g->addComponent<Camera>()->gameObject().addComponent<kits::SmoothFollow>();
                auto* show = GameObject::create("Presentation", &g->transform());
                presentation = show->addComponent<LastBulletEffect>();
                presentation->timeLerpSpeed = 2.0f;
                for (int i = 0; i < 2; ++i) {
                    auto* gun = GameObject::create("Gun " + std::to_string(i), &show->transform());
                    // The models start hidden, so the one seen active later was switched on by the
                    // effect.
                    gun->setActive(false);
                    presentation->guns.emplace_back(gun);
                }
                // Index 1 matches the player selected in the test. Holding it as a Ref lets the
                // test see when the model has been destroyed.
                shownGun = presentation->guns[1];
            }
            world().endBatch();
            return g;
        });
    }

    using LastBulletEffect = game::LastBulletEffect;
    kits::NullHaptics* haptics = nullptr;
    kits::SmoothFollow* follow = nullptr;
    LastBulletEffect* presentation = nullptr;
    Ref<GameObject> shownGun;
};

TEST_F(FinalCameraEffectTest, SlowMotionRampsForTwoSecondsOfGameTimeThenPlayReturns) {
    game::PlayerPrefsManager::SetCurrentlySelectedPlayer(1);
    startScenes();
    gsm->OkButton();
    auto* effect = GameObject::create("FinalCamera")->addComponent<game::FinalCameraEffect>();
    effect->finalCamera.path = "rig";
    effect->finalTransform.path = "anchor";
    tick();
    auto* body = GameObject::create("Body");
    body->transform().setPosition({5, 0, 10});

    // The effect has made itself the handover instance by the end of its first frame, so it can be
    // started without being known by type.
    ASSERT_EQ(kits::FinalCameraHandover::instance.get(), effect);
    kits::FinalCameraHandover::instance->ActiveFinalCamera(body->transform());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
    EXPECT_EQ(haptics->played, std::vector<kits::HapticPattern>{kits::HapticPattern::Success});
    ASSERT_TRUE(follow && follow->target);
    // The follow gets its target during the call, already at the body's position.
    EXPECT_EQ(follow->target->transform().position(), Vec3(5, 0, 10));
    EXPECT_FALSE(active(gsm->gameplayScreen));
    EXPECT_EQ(gsm->bgMusicAudioSource->volume(), 0.0f);
    ASSERT_TRUE(shownGun);
    EXPECT_TRUE(shownGun->activeSelf());
    // The chosen gun is taken out from under the presentation and stands at the top level.
    EXPECT_EQ(shownGun->transform().parent(), nullptr);

    // The ramp overrides 0.4 from the first frame on: from 0.005 up toward 0.5.
    const double start = Time::time();
    float last = 0.0f;
    tick();
    EXPECT_GT(Time::timeScale(), 0.005f);
    EXPECT_LT(Time::timeScale(), 0.05f);
    // The loop stops at 1.9 s, just short of the two-second end. Until then the scale may never
    // drop from one frame to the next and must stay below 0.5.
    while (Time::time() - start < 1.9) {
        EXPECT_GE(Time::timeScale(), last);
        EXPECT_LT(Time::timeScale(), 0.5f);
        last = Time::timeScale();
        tick();
    }
    EXPECT_FALSE(player->activeSelf()) << "hidden 0.2 s of game time after the start";
    EXPECT_TRUE(effect->running());
    EXPECT_GT(Time::unscaledTime(), 4.0) << "two seconds of game time last longer in real time";

    // This brings the total to about 2.1 s of game time, past the end, where the gun is destroyed
    // and the hidden screen, player and music come back.
    runGame(0.2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(effect->running());
    EXPECT_FALSE(shownGun);
    EXPECT_TRUE(active(gsm->gameplayScreen));
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(gsm->bgMusicAudioSource->volume(), 1.0f);
    // One more frame shows that the ramp has let go of the time scale and does not write to it
    // again.
    tick();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

} // namespace
