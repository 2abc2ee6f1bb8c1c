/*
 * Checks that the weapon holder passes its calls to the rifle in hand and keeps just that rifle's
 * object active when it switches. makeHolder builds a player with a view camera and any number of
 * rifles, then runs one frame, after which the first rifle is held. The rifles record the calls
 * they get, so tests can compare both the order of calls and which rifle received them.
 */
#include "kits/weapon/WeaponHolder.h"

#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;
using kits::RifleBase;
using kits::WeaponHolder;

namespace {

// shoot, setZoom and reload only record the call. zoomStep and offsetAdjust also run the base
// version, so tests can check the step index and aim offset it changes.
class RecordingRifle : public RifleBase {
public:
    std::vector<std::string> calls;
    void shoot() override { calls.push_back("shoot"); }
    void setZoom(bool on) override { calls.push_back(on ? "zoom on" : "zoom off"); }
    void zoomStep(int step) override {
        calls.push_back("step " + std::to_string(step));
        RifleBase::zoomStep(step);
    }
    void offsetAdjust(Vec2 step) override {
        calls.push_back("offset");
        RifleBase::offsetAdjust(step);
    }
    void reload() override { calls.push_back("reload"); }
};

class WeaponHolderTest : public testsupport::EngineTest {
protected:
    WeaponHolder* makeHolder(int rifleCount) {
        GameObject* player = GameObject::create("Player");
        auto* cam = GameObject::create("View", &player->transform())->addComponent<Camera>();
        // Set before the first frame, so that it is the view the rifles take as their normalFov.
        cam->fieldOfView = 55.0f;
        holder = player->addComponent<WeaponHolder>();
        holder->viewCamera = cam;
        for (int i = 0; i < rifleCount; ++i) {
            GameObject* go = GameObject::create("Rifle" + std::to_string(i), &player->transform());
            // This is the rest position that a raised rifle comes up to.
            go->transform().setLocalPosition({0, 0, 1});
            rifles.push_back(go->addComponent<RecordingRifle>());
        }
        tick();
        return holder;
    }

    WeaponHolder* holder = nullptr;
    std::vector<RecordingRifle*> rifles;
};

TEST_F(WeaponHolderTest, ForwardsEveryCallToTheHeldRifleOnly) {
    makeHolder(2);
    ASSERT_EQ(holder->heldRifle.get(), rifles[0]);
    holder->shoot();
    holder->zoom(true);
    holder->zoomStep(1);
    holder->offsetAdjust({0, -1});
    holder->reload();
    EXPECT_EQ(rifles[0]->calls, (std::vector<std::string>{"shoot", "zoom on", "step 1", "offset", "reload"}));
    EXPECT_TRUE(rifles[1]->calls.empty());
    EXPECT_EQ(rifles[0]->aimOffset, Vec2(0, -1));
}

TEST_F(WeaponHolderTest, WithoutARifleEveryCallDoesNothing) {
    makeHolder(0);
    EXPECT_FALSE(holder->heldRifle);
    holder->shoot();
    holder->zoom(true);
    holder->zoomStep(-1);
    holder->offsetAdjust({1, 0});
    holder->reload();
    // With no rifles there is no next index to go to, so the holder must stay empty-handed.
    holder->switchToNext();
    EXPECT_FALSE(holder->heldRifle);
}

TEST_F(WeaponHolderTest, SwitchToNextCyclesAndRaisesOnlyTheHeldRifle) {
    makeHolder(3);
    std::vector<int> held;
    for (int i = 0; i < 4; ++i) {
        holder->switchToNext();
        held.push_back(holder->index);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(rifles[r]->gameObject().activeSelf(), r == holder->index);
    }
    // The holder starts at index 0, so four switches among three rifles give 1, 2, then wrap to 0
    // and go on to 1.
    EXPECT_EQ(held, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(WeaponHolderTest, RaisingARifleLeavesTheScopeAndStartsBelowItsRest) {
    makeHolder(2);
    RecordingRifle* r = rifles[1];
    EXPECT_FLOAT_EQ(r->normalFov, 55.0f);
    // Puts the rifle and the camera in a scoped state by hand, so that the switch has something to
    // undo in each of them.
    r->zoomed = true;
    r->zoomStepIndex = 2;
    holder->viewCamera->fieldOfView = 10.0f;
    holder->switchTo(1);
    EXPECT_TRUE(r->active);
    EXPECT_FALSE(r->zoomed);
    EXPECT_EQ(r->zoomStepIndex, 0);
    // Raising starts one unit below the rest position (0, 0, 1).
    EXPECT_EQ(r->transform().localPosition(), Vec3(0, -1, 1));
    EXPECT_FLOAT_EQ(holder->viewCamera->fieldOfView, 55.0f);
    EXPECT_FALSE(rifles[0]->active);
    // Then it comes up to its rest position, a tenth of the remaining way per frame.
    tick();
    EXPECT_NEAR(r->transform().localPosition().y, -0.9f, 1e-4f);
    tick(60);
    // After 61 frames in all, 0.9 to the power of 61 is left of the one unit, about 0.0016, well
    // within the tolerance.
    EXPECT_NEAR(r->transform().localPosition().y, 0.0f, 1e-2f);
}

TEST_F(WeaponHolderTest, SwitchingIsIgnoredWhileTheViewIsHiddenAndOutOfRangeHoldsNone) {
    makeHolder(2);
    // A disabled view camera is what counts as hidden here; the switch must leave the held rifle
    // as it was.
    holder->viewCamera->setEnabled(false);
    holder->switchTo(1);
    EXPECT_EQ(holder->heldRifle.get(), rifles[0]);
    holder->viewCamera->setEnabled(true);
    // Index 7 does not exist with two rifles. The old rifle is still put away, so nothing is held
    // or active afterwards.
    holder->switchTo(7);
    EXPECT_FALSE(holder->heldRifle);
    EXPECT_FALSE(rifles[0]->gameObject().activeSelf());
}

TEST_F(WeaponHolderTest, ZoomStepStaysWithinTheListOfSteps) {
    makeHolder(1);
    rifles[0]->zoomSteps = {4, 8, 12};
    // Four steps up from 0 stop at 2, the last index of three steps; three steps down then stop at
    // 0.
    for (int s : {1, 1, 1, 1}) holder->zoomStep(s);
    EXPECT_EQ(rifles[0]->zoomStepIndex, 2);
    for (int s : {-1, -1, -1}) holder->zoomStep(s);
    EXPECT_EQ(rifles[0]->zoomStepIndex, 0);
}

} // namespace
