/*
 * Checks how walkers, officers, animators and a scene arrow react to shots, deaths and delays.
 * Each test starts a mission, puts its objects together by hand and lets a frame pass so that
 * their components have started. It then raises the static shot event, reports a death to the
 * registry or calls a component directly. The outcome is read from the mover, the animator, the
 * officer's state or the fail screen. Settings go in before that first frame, because the
 * components act on them when they start.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidClips.h"
#include "engine/ui/Slider.h"
#include "game/opponents/ActionAfterBullet.h"
#include "game/opponents/AnimatorEvents.h"
#include "game/opponents/CivilianController.h"
#include "game/opponents/EnemyShoot.h"
#include "game/opponents/HideArrowAfterEnemyDie.h"
#include "game/opponents/RunWhenBulletFire.h"
#include "game/profile/PlayerPrefsManager.h"
#include "kits/path/PathMover.h"
#include "kits/weapon/RifleBase.h"
#include "tests/game/opponents/OpponentsFixture.h"

using namespace engine;
using game::DamageManager;
using game::NPCType;
using game::PerformActionOn;

namespace {

class ReactionsTest : public testsupport::OpponentsTest {
protected:
    // A character carried along a straight path by the mover on its object.
    kits::PathMover* walker(const char* name, float speed = 1.0f) {
        // The path runs 100 units along +x from the origin, so a walker's x is the distance it has
        // covered, and no test here lasts long enough to reach the end.
        auto* path = GameObject::create("Path")->addComponent<kits::WaypointPath>();
        path->points = {{0, 0, 0}, {100, 0, 0}};
        GameObject* go = GameObject::create(name);
        auto* mover = go->addComponent<kits::PathMover>();
        // The mover gets a path and a speed but is not started, so any movement comes from the
        // component under test, from onStart or from an explicit startMove.
        mover->pathContainer = path;
        mover->speed = speed;
        return mover;
    }
    // The humanoid state machine on a child, as the character templates carry it.
    Animator* animatorUnder(kits::PathMover* mover) {
        // The animator sits one level below the mover, so a component on the root that is given no
        // animator has to look for it among the children.
        GameObject* body = GameObject::create("Body", &mover->transform());
        auto* animator = body->addComponent<Animator>();
        animator->setController(makeHumanoidController());
        return animator;
    }
    // A trigger starts a transition, during which the wanted state is still the next one and not
    // yet the current one; either counts.
    static bool entering(const Animator& a, const char* state) {
        return a.getNextAnimatorStateInfo(0).isName(state) || a.getCurrentAnimatorStateInfo(0).isName(state);
    }
};

// The one tick is the first frame the controllers see, so what is checked after it was done at
// their start. Walking goes from speed 1 to the start speed of 2 and has its bool set on the child
// animator.
TEST_F(ReactionsTest, CiviliansSetOffBeforeTheFirstFrameOnlyWhenTheyMayMove) {
    startMission();
    kits::PathMover* walking = walker("Walking");
    kits::PathMover* standing = walker("Standing");
    Animator* animator = animatorUnder(walking);
    // Both walkers get the same settings apart from canMove, so that flag alone accounts for one
    // moving and the other standing.
    for (auto [mover, canMove] : {std::pair{walking, true}, {standing, false}}) {
        auto* civ = mover->gameObject().addComponent<game::CivilianController>();
        civ->canMove = canMove;
        civ->startSpeed = 2;
        civ->setTrueAnim = true;
        civ->boolAnimName = {"Aim"};
    }
    tick();
    EXPECT_TRUE(walking->isMoving());
    EXPECT_FLOAT_EQ(walking->speed, 2.0f);
    EXPECT_TRUE(animator->getBool("Aim"));
    EXPECT_FALSE(standing->isMoving());
}

// The mover would set off by itself because of onStart, so finding it disabled after the first
// frame shows that the reaction is holding it back. A shot and an enemy's death must leave it so;
// the civilian's death enables it within the call, without a frame in between.
TEST_F(ReactionsTest, StartRunningWaitsForACivilianDeathAndADeactivatedReactionStaysDeaf) {
    startMission();
    kits::PathMover* runner = walker("Runner");
    runner->onStart = true;
    runner->gameObject().setActive(false); // set up as content is, before anything wakes
    auto* action = runner->gameObject().addComponent<game::ActionAfterBullet>();
    action->performActionOn = PerformActionOn::AfterCivilianDies;
    action->actionType = game::ActionAfterBullet::ActionType::StartRunning;
    runner->gameObject().setActive(true);
    tick();
    EXPECT_FALSE(runner->enabled());
    kits::RifleBase::onShot.invoke();
    registry->EnemyKilled(GameObject::create("Someone"), true);
    EXPECT_FALSE(runner->enabled());
    registry->CivilianKilled(GameObject::create("Passer-by"));
    EXPECT_TRUE(runner->enabled());
    // At speed 1 a second covers about one unit, so 0.5 leaves room for the frame in which it sets
    // off.
    runGame(1.0);
    EXPECT_GT(runner->transform().position().x, 0.5f);

    // Switching the object off and on again must not renew the reaction. The mover is disabled by
    // hand in between, since otherwise it would still be enabled from the first death and a second
    // reaction could not be seen.
    action->gameObject().setActive(false);
    runner->setEnabled(false);
    action->gameObject().setActive(true);
    registry->CivilianKilled(GameObject::create("Another"));
    EXPECT_FALSE(runner->enabled());
}

// The first shot resumes and restarts the paused path; later shots only set the speed and the
// trigger again.
TEST_F(ReactionsTest, RunWhenBulletFireRestartsAPausedPathOnce) {
    // The walker goes for a second at speed 1 and is paused about one unit along. An x of exactly
    // 0 after the shot therefore means a restart, where a plain resume would have kept the
    // distance.
    startMission();
    kits::PathMover* runner = walker("Runner");
    Animator* animator = animatorUnder(runner);
    runner->startMove();
    runGame(1.0);
    runner->pause();
    auto* run = runner->gameObject().addComponent<game::RunWhenBulletFire>();
    run->spline = runner;
    run->animator = animator;
    run->isStopped = true;
    run->isCustomAnimator = true;
    run->customTriggerName = "Shoot";
    tick();
    kits::RifleBase::onShot.invoke();
    EXPECT_TRUE(runner->isMoving());
    // The 5 is the component's own default, as the test sets no run speed; the walker had been
    // going at 1.
    EXPECT_FLOAT_EQ(runner->speed, 5.0f);
    EXPECT_EQ(runner->transform().position().x, 0.0f); // back at the start point
    // The shot only sets the trigger; the animator needs a frame to act on it.
    tick();
    EXPECT_TRUE(entering(*animator, "Shoot"));
    runGame(1.0);
    const float x = runner->transform().position().x;
    // Slowing the runner first makes the second shot's speed change visible. No frame runs between
    // reading x and comparing it, so a second restart would show as a jump back to 0.
    runner->setSpeed(1.0f);
    kits::RifleBase::onShot.invoke();
    EXPECT_FLOAT_EQ(runner->speed, 5.0f);
    EXPECT_NEAR(runner->transform().position().x, x, 1e-4f);
}

TEST_F(ReactionsTest, AnimatorEventsWaitOnlyWhenToldAndFailTheMissionLater) {
    startMission();
    GameObject* go = GameObject::create("Thug");
    auto* animator = go->addComponent<Animator>();
    animator->setController(makeHumanoidController());
    auto* events = go->addComponent<game::AnimatorEvents>();
    tick();
    events->TriggerAfterResume("Shoot");
    events->BoolTrueAfterResume("Aim");
    runGame(1.0);
    EXPECT_FALSE(entering(*animator, "Shoot"));
    EXPECT_FALSE(animator->getBool("Aim"));
    events->SetWaitSeconds(0.5f);
    events->BoolTrueAfterResume("Aim");
    runGame(0.4);
    EXPECT_FALSE(animator->getBool("Aim"));
    runGame(0.2);
    EXPECT_TRUE(animator->getBool("Aim"));
    // The wait is put back to zero to show that the mission failure goes by the delay passed to
    // it. The screen must come 2 s after the call, give or take two frames of 1/30 s.
    events->SetWaitSeconds(0.0f);
    events->LevelFailAfterResume(2.0f);
    EXPECT_NEAR(secondsUntilShown(gsm->levelFailScreen), 2.0, 2 * kFrame);
}

// The civilian's death comes first because a hidden arrow could no longer show that it had been
// ignored. The dead enemy is a bare object with no link to the arrow, so any enemy death reported
// to the registry will do.
TEST_F(ReactionsTest, TheArrowGoesAtTheFirstEnemyDeath) {
    startMission();
    GameObject* arrow = GameObject::create("Arrow");
    arrow->addComponent<game::HideArrowAfterEnemyDie>();
    tick();
    registry->CivilianKilled(GameObject::create("Passer-by"));
    EXPECT_TRUE(arrow->activeSelf());
    registry->EnemyKilled(GameObject::create("Anyone"), true);
    EXPECT_FALSE(arrow->activeSelf());
}

// Police officers fail the mission like civilians, but their death is marked, so a level script
// watching an officer sees it dead.
TEST_F(ReactionsTest, ADeadPoliceOfficerIsMarkedDeadAndFailsTheMission) {
    startMission();
    // This enemy is left unharmed, so the officer dies while the mission still has an enemy in it.
    character("Enemy");
    DamageManager* officer = character("Officer", NPCType::Police);
    int reactions = 0;
    officer->onDeath.addListener([&] { ++reactions; });
    tick();
    // The officer is listed among the civilians, which happens at its start and so only after the
    // tick.
    EXPECT_EQ(registry->currentCivilians.size(), 1u);
    // The default health is 100, so this one blow is fatal.
    officer->ApplyDamage(100, Vec3(0), nullptr, 1);
    tick();
    EXPECT_TRUE(officer->isDead);
    EXPECT_EQ(reactions, 1);
    EXPECT_EQ(game::PlayerPrefsManager::GetEnemyKilled(), 0);
    EXPECT_TRUE(registry->currentCivilians.empty());
    // Counting starts one frame after the blow, which the two frames of tolerance take in.
    EXPECT_NEAR(secondsUntilShown(gsm->levelFailScreen), 3.0, 2 * kFrame);
}

// With the defaults (a bar of 5, 0.2 a shot) the bar is empty at the 26th shot.
TEST_F(ReactionsTest, APoliceOfficersOwnShotsDrainItsBarUntilItDies) {
    // The bar is a plain slider whose maximum the shooting component sets to 5 when it starts.
    // Twenty-five shots at 0.2 add up to the whole 5, yet the officer must still be alive; the
    // shot after that kills it.
    startMission();
    character("Enemy");
    DamageManager* officer = character("Officer", NPCType::Police);
    auto* bar = GameObject::create("Bar")->addComponent<Slider>();
    auto* shoot = officer->gameObject().addComponent<game::EnemyShoot>();
    shoot->isPolice = true;
    shoot->myHealth = bar;
    shoot->ShootFX = TemplateRef{"Effects/BloodHit"};
    tick();
    EXPECT_FLOAT_EQ(bar->maxValue(), 5.0f);
    for (int shot = 1; shot <= 25; ++shot) shoot->PoliceShoot();
    // A frame passes before each look at the officer, so a death that took until the next frame
    // would be seen too.
    tick();
    EXPECT_FALSE(officer->isDead);
    shoot->PoliceShoot();
    tick();
    EXPECT_TRUE(officer->isDead);
}

} // namespace
