/*
 * Drives a rifle through its states by input and ticks, and checks firing, bolting, reloading, the
 * scope, the zoom steps and the change of rifle. Each test sets its rifle up through buildPlayer's
 * configure callback, so the values are in place before the rifle wakes. Shots are timed through
 * the rifle's onShot event and bullets are recorded by template path. Zooming goes through the
 * slider, whose listener informs the zoom settings, while the scope, camera and motor catch up on
 * later ticks, which is why the tests tick before they look.
 */
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "kits/core/TemplateSpawner.h"
#include "tests/game/player/PlayerFixture.h"

#include <vector>

using namespace engine;
using game::PlayerPrefsManager;
using kits::RifleState;

namespace {

class SniperRifleTest : public testsupport::PlayerTest {
protected:
    void SetUp() override {
        // With 5 stored, a rifle sensitivity of 2 reaches the motor as 2 while the scope is
        // closed, which the scope test relies on.
        PlayerPrefsManager::SetSensitivity(5.0f);
        shotId_ = kits::RifleBase::onShot.subscribe([this] { shotTimes.push_back(Time::time()); });
        // Bullets are empty objects named after their template.
        kits::TemplateSpawner::install([this](const TemplateRef& ref, Vec3 p, Quat q, Transform* parent) {
            GameObject* g = GameObject::create(ref.path, parent);
            g->transform().setPositionAndRotation(p, q);
            spawned.push_back(ref.path);
            return g;
        });
    }
    // onShot is a static event and outlives the fixture. Left subscribed, the callback would write
    // through a dangling `this` on the next shot of a later test.
    void TearDown() override { kits::RifleBase::onShot.unsubscribe(shotId_); }

    void zoomTo(float value) { slider->setValue(value); }

    std::vector<double> shotTimes;
    std::vector<std::string> spawned;

private:
    Event<>::Id shotId_ = 0;
};

TEST_F(SniperRifleTest, HoldingFireWithABoltActionFiresOnceUntilTheBoltHasChamberedARound) {
    buildPlayer(1, [](game::SniperRifle& r, int) {
        // The cooldown is much longer than the fire interval, so the gap between shots is set by
        // cooldown and bolt, not by the interval.
        r.cooldown = 1.0f;
        r.fireInterval = 0.2f;
    });
    Input::pressButton("Fire1");
    tick();
    ASSERT_EQ(shotTimes.size(), 1u);
    EXPECT_EQ(held()->state, RifleState::Cooling);
    EXPECT_EQ(held()->chambered, 0);
    EXPECT_EQ(spawned, std::vector<std::string>{"bullets/plain"});

    // The round the bolt moves across still counts as loaded (the display never dips).
    const int loaded = held()->loadedRounds();
    bool bolted = false;
    // Fire stays pressed throughout. The limit of 5 seconds ends the loop if the second shot never
    // comes, and the assertion below then reports it.
    while (shotTimes.size() < 2 && Time::time() < 5.0) {
        tick();
        bolted = bolted || held()->state == RifleState::Bolting;
        // The tick of the second shot is left out, because that shot does use up a round.
        if (shotTimes.size() < 2) {
            EXPECT_EQ(held()->loadedRounds(), loaded) << "at " << Time::time();
        }
    }
    ASSERT_EQ(shotTimes.size(), 2u);
    EXPECT_TRUE(bolted);
    // Cooldown, then the bolt animation (0.5 s) played to 90 %, plus a frame or two of hand-over.
    const double gap = shotTimes[1] - shotTimes[0];
    EXPECT_GE(gap, 1.0 + 0.45);
    EXPECT_LT(gap, 1.0 + 0.5 + 0.15);
    // The bolt moved one round from the magazine of 5 into the chamber, and the second shot fired
    // that one.
    EXPECT_EQ(held()->magazine, 4);
}

TEST_F(SniperRifleTest, LastRoundWithReserveLeftReloadsBehindAClosedScope) {
    buildPlayer(1, [](game::SniperRifle& r, int) {
        // The only loaded round is the chambered one, so the shot empties the rifle. The reserve
        // of 3 fits into a magazine of 5, so the reload ends with 3 in the magazine and none in
        // reserve.
        r.chambered = 1;
        r.magazine = 0;
        r.magazineSize = 5;
        r.reserve = 3;
    });
    zoomTo(10.0f);
    tick(2);
    ASSERT_TRUE(ui->scope->activeSelf());

    Input::pressButton("Fire1");
    tick();
    Input::releaseButton("Fire1");
    EXPECT_EQ(held()->state, RifleState::Reloading) << "the reload starts in the frame of the shot";
    int reloadFrames = 0;
    do {
        zoomTo(10.0f); // the player keeps dragging the slider during the reload
        tick();
        ++reloadFrames;
        EXPECT_FALSE(ui->scope->activeSelf()) << "frame " << reloadFrames;
        EXPECT_FALSE(ui->noise->activeSelf());
        EXPECT_EQ(slider->value(), slider->maxValue());
        EXPECT_FALSE(zoom->shouldZoom);
    } while (held()->state == RifleState::Reloading && reloadFrames < 100);
    // Makes sure the loop above checked the closed scope over a stretch of frames and not just
    // once.
    EXPECT_GT(reloadFrames, 5);
    EXPECT_EQ(held()->magazine, 3);
    EXPECT_EQ(held()->reserve, 0);

    tick(3);
    EXPECT_FALSE(ui->scope->activeSelf()) << "the scope reopens only when the slider moves";
    zoomTo(10.0f);
    tick();
    EXPECT_TRUE(ui->scope->activeSelf());
}

TEST_F(SniperRifleTest, ScopeFollowsTheSliderAndEasesBackWhenOpened) {
    buildPlayer(1, [](game::SniperRifle& r, int) { r.sensitivity = 2.0f; });
    tick();
    EXPECT_FLOAT_EQ(motor->sensitivityX, 2.0f);

    zoomTo(10.0f);
    tick(2); // the multipliers use the zoomed sensitivity computed a frame earlier
    EXPECT_TRUE(ui->scope->activeSelf());
    EXPECT_TRUE(ui->noise->activeSelf());
    EXPECT_FLOAT_EQ(camera->fieldOfView, 10.0f);
    EXPECT_NEAR(motor->sensitivityX, 0.32f, 1e-6f);
    EXPECT_NEAR(motor->sensitivityY, 0.32f, 1e-6f);

    zoomTo(slider->maxValue());
    tick();
    EXPECT_FALSE(ui->scope->activeSelf());
    EXPECT_FALSE(ui->noise->activeSelf());
    EXPECT_FLOAT_EQ(motor->sensitivityX, 2.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 15.0f); // 10 + (60 - 10) / 10
    tick();
    // Each tick covers a tenth of the remaining distance: 15 + (60 - 15) / 10 = 19.5.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 19.5f);
}

TEST_F(SniperRifleTest, SlowMotionLowersThePitchDownToAHalf) {
    buildPlayer();
    struct Case {
        float scale;
        float pitch;
    };
    // The pitch follows the time scale but stops at 0.5: a scale of 0.8 gives 0.8, while 0.2 gives
    // 0.5.
    for (Case c : {Case{0.2f, 0.5f}, {0.8f, 0.8f}, {1.0f, 1.0f}}) {
        Time::scale().setBase(c.scale);
        tick();
        EXPECT_FLOAT_EQ(held()->audioSource->pitch(), c.pitch) << "time scale " << c.scale;
    }
}

TEST_F(SniperRifleTest, ReloadKeyIsTakenOnlyWhenReady) {
    buildPlayer(1, [](game::SniperRifle& r, int) { r.reserve = 10; });
    tick();
    Input::pressButton("Fire1");
    tick();
    Input::releaseButton("Fire1");
    ASSERT_EQ(held()->state, RifleState::Cooling);
    Input::pressKey(KeyCode::R);
    tick();
    Input::releaseKey(KeyCode::R);
    EXPECT_EQ(held()->state, RifleState::Cooling);
    // The magazine is untouched, since the shot used the chambered round and the key press was
    // ignored.
    EXPECT_EQ(held()->magazine, 5);

    while (held()->state != RifleState::Ready || held()->chambered == 0) tick();
    Input::pressKey(KeyCode::R);
    tick();
    Input::releaseKey(KeyCode::R);
    // An accepted reload empties chamber and magazine at its start, so no round is ready to fire
    // while it runs.
    EXPECT_EQ(held()->chambered, 0);
    EXPECT_EQ(held()->magazine, 0);
    EXPECT_EQ(held()->state, RifleState::Reloading);
}

TEST_F(SniperRifleTest, QCyclesTheRiflesStartingFromTheSelectedSniper) {
    PlayerPrefsManager::SetCurrentlySelectedPlayer(1);
    buildPlayer(3);
    tick();
    std::vector<int> held;
    for (int i = 0; i < 4; ++i) {
        // The index is noted before the key is pressed, so the first entry is the selected sniper.
        // Four entries for three rifles show the wrap from 2 to 0 and back to 1.
        held.push_back(holder->index);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(rifles[r]->gameObject().activeSelf(), r == holder->index);
        Input::pressKey(KeyCode::Q);
        tick();
        // The key is released and a tick passes, so that the next round of the loop counts as a
        // new press.
        Input::releaseKey(KeyCode::Q);
        tick();
    }
    EXPECT_EQ(held, (std::vector<int>{1, 2, 0, 1}));
}

} // namespace

namespace {

// The wheel (and the zoom keys, which feed it) steps the scope through the rifle's zoom levels:
// magnifications of the open scope's field of view, from wherever the slider was dragged to.
TEST_F(SniperRifleTest, TheWheelStepsThroughTheRiflesZoomLevels) {
    // Each level is the open field of view divided by its magnification: 60, 30, 15, 7.5 and, for
    // 20, the slider's minimum.
    buildPlayer(1, [](game::SniperRifle& r, int) { r.zoomSteps = {1, 2, 4, 8, 20}; });
    tick();
    struct Step {
        float wheel;
        float fov; // slider value after the step
    };
    // 60 is the open scope; 60 / 20 = 3 lies below the slider's minimum of 6, which stands for it.
    for (Step s : {Step{+0.1f, 30}, {+0.1f, 15}, {+0.1f, 7.5f}, {+0.1f, 6}, {+0.1f, 6}, {-0.1f, 7.5f}, {-0.3f, 15}}) {
        // Only the direction of the wheel counts: -0.3 moves one level, from 7.5 to 15, just as
        // -0.1 would. A step past the strongest level stays at 6.
        Input::addAxisDelta("Mouse ScrollWheel", s.wheel);
        tick();
        EXPECT_FLOAT_EQ(slider->value(), s.fov) << "wheel " << s.wheel;
    }
    EXPECT_TRUE(zoom->shouldZoom);
    zoomTo(20.0f); // dragged between levels: the nearest one (15) is where the next step starts
    Input::addAxisDelta("Mouse ScrollWheel", -0.1f);
    tick();
    EXPECT_FLOAT_EQ(slider->value(), 30);
    Input::addAxisDelta("Mouse ScrollWheel", -0.1f);
    tick();
    EXPECT_FLOAT_EQ(slider->value(), 60);
    // Level 1 is the slider's maximum, so stepping back to it closes the scope just as dragging
    // the slider there does.
    EXPECT_FALSE(zoom->shouldZoom);
    tick();
    EXPECT_FALSE(ui->scope->activeSelf());
}

} // namespace
