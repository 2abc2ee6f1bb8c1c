/*
 * Puts one level script at a time into a running mission and checks which result it asks for and
 * how long the screen takes to appear. A test calls start first, since the outcome is read from
 * that mission's controller, then adds the script with its characters, lets a frame pass and
 * brings about a death, a contact with a trigger or an empty health bar. An outcome that is asked
 * for but not yet shown is seen through completionPending and failurePending. Tests that go
 * through several cases replace the engine for each, so no character or pending outcome carries
 * over.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/mission/HeadshotReward.h"
#include "game/modes/Intrectable.h"
#include "game/modes/LevelEight.h"
#include "game/modes/LevelFive.h"
#include "game/modes/LevelFour.h"
#include "game/modes/LevelOne.h"
#include "game/modes/LevelSeven.h"
#include "game/modes/LevelSix.h"
#include "game/modes/LevelTen.h"
#include "game/modes/LevelThirteen.h"
#include "game/modes/LevelTwoA.h"
#include "game/modes/TyreRotation.h"
#include "game/opponents/Hit_Body.h"
#include "game/opponents/Hit_Head.h"
#include "kits/bullet/Bullet.h"
#include "kits/core/TemplateSpawner.h"
#include "kits/path/PathMover.h"
#include "kits/path/WaypointPath.h"
#include "kits/weapon/Breakable.h"
#include "tests/game/opponents/OpponentsFixture.h"

using namespace engine;
using game::DamageManager;

namespace {

class LevelScriptsTest : public testsupport::OpponentsTest {
protected:
    using Completed = void (game::GameStateManager::*)();

    // A story mission in play with one more enemy than the script watches, so the kill registry
    // never decides it: what shows comes from the script.
    void start() {
        startMission();
        character("Bystander");
    }
    // Marks the death by the flag alone, with no damage and no hit zone; enough for scripts that
    // only look at isDead. Where the kind of hit matters, shoot is used instead.
    static void die(DamageManager* who) { who->isDead = true; }
    // True while the delayed call is still waiting, so a test can tell an outcome that has been
    // requested from one whose screen already shows.
    bool completionPending() const { return gsm->isInvoking(static_cast<Completed>(&game::GameStateManager::LevelCompleted)); }
    bool failurePending() const { return gsm->isInvoking(static_cast<Completed>(&game::GameStateManager::LevelFailed)); }

    // An enemy with real hit zones whose death is judged as the content has it: the kill by a
    // bullet on `zone`.
    DamageManager* shootable(const char* name) {
        DamageManager* dm = character(name);
        // The link holds the target object and the method's name as text, so a new name for
        // EnemyDied has to be carried over here by hand.
        dm->onDeath.entries.push_back({Ref<Object>(dm->gameObject().addComponent<game::HeadshotReward>()), "EnemyDied", {}});
        // Either zone has to kill with the single bullet from shoot, so that the place of the hit
        // is all that differs between a good and a bad kill.
        GameObject::create("Head", &dm->transform())->addComponent<game::Hit_Head>()->DamageMult = 4;
        GameObject::create("Spine", &dm->transform())->addComponent<game::Hit_Body>()->DamageMult = 1.5f;
        return dm;
    }
    void shoot(DamageManager* who, const char* zone) {
        auto* bullet = GameObject::create("Bullet")->addComponent<kits::Bullet>();
        bullet->damage = 100;
        // The bullet only carries its damage. It is switched off and the hit is handed straight to
        // the zone's receiver, so no ray or collision has to find the target.
        bullet->gameObject().setActive(false);
        RaycastHit hit;
        // `zone` has to name an existing child of `who`, because the result of find is used at
        // once.
        hit.gameObject = &who->transform().find(zone)->gameObject();
        hit.gameObject->getComponent<kits::HitReceiver>()->OnHit(hit, *bullet);
        tick(2); // the death, then the script's look at it
    }
    // Gives a character the one parameter and one state that a staged pose needs. As the animator
    // is left disabled with "finished" unset, finding it enabled with the flag true proves that
    // the script released the character.
    Animator* poseable(DamageManager* who) {
        auto controller = std::make_shared<AnimatorController>();
        controller->addBool("finished");
        controller->addLayer("Base").addState("Held");
        std::string error;
        // Compiled before the animator receives it, so a mistake in the controller shows here and
        // not as a wrong pose later.
        EXPECT_TRUE(controller->compile(error)) << error;
        auto* animator = who->gameObject().addComponent<Animator>();
        animator->setController(controller);
        animator->setEnabled(false); // frozen in its staged pose
        return animator;
    }
};

TEST_F(LevelScriptsTest, LevelFourWinsOnlyByAHeadShot) {
    for (const char* zone : {"Head", "Spine"}) {
        SCOPED_TRACE(zone);
        engine_ = std::make_unique<Engine>();
        start();
        auto* script = GameObject::create("Level")->addComponent<game::LevelFour>();
        script->enemy = shootable("Target");
        script->civilianOne = character("Walker", game::NPCType::Civilian);
        tick();
        shoot(script->enemy, zone);
        ASSERT_TRUE(script->enemy->isDead);
        // Compared as a std::string, because two plain character pointers would be compared by
        // address.
        const bool head = zone == std::string("Head");
        // Both kills take two seconds to show their result; only the screen differs, and the other
        // one must stay hidden.
        EXPECT_NEAR(secondsUntilShown(head ? gsm->levelCompletedScreen : gsm->levelFailScreen), 2.0, 2 * kFrame);
        EXPECT_FALSE(active(head ? gsm->levelFailScreen : gsm->levelCompletedScreen));
    }
}

// The third head-shot kill completes; one kill without a head shot fails two seconds after it,
// whatever the others were.
TEST_F(LevelScriptsTest, LevelTenCountsHeadShots) {
    // The number is the index of the enemy hit in the spine. With -1 all three die by head shots,
    // with 0 the first kill already fails, and with 2 the failure comes after two good kills.
    for (int bodyShot : {-1, 0, 2}) {
        SCOPED_TRACE(bodyShot);
        engine_ = std::make_unique<Engine>();
        start();
        auto* script = GameObject::create("Level")->addComponent<game::LevelTen>();
        script->enemy1 = shootable("One");
        script->enemy2 = shootable("Two");
        script->enemy3 = shootable("Three");
        tick();
        const Ref<DamageManager> enemies[] = {script->enemy1, script->enemy2, script->enemy3};
        for (int i = 0; i < 3; ++i) {
            shoot(enemies[i], i == bodyShot ? "Spine" : "Head");
            // Stops right after the body shot, so the two seconds measured below run from that
            // kill.
            if (i == bodyShot) break;
            EXPECT_EQ(script->counter, i + 1);
            if (i < 2) {
                EXPECT_FALSE(completionPending()) << "two head shots are not enough";
            }
        }
        if (bodyShot < 0)
            EXPECT_NEAR(secondsUntilShown(gsm->levelCompletedScreen), 2.0, 2 * kFrame);
        else
            EXPECT_NEAR(secondsUntilShown(gsm->levelFailScreen), 2.0, 2 * kFrame);
    }
}

TEST_F(LevelScriptsTest, LevelSevenCivilianDeathRulesOutTheWin) {
    start();
    auto* script = GameObject::create("Level")->addComponent<game::LevelSeven>();
    // Each runner starts at speed 1, so the change to runningSpeed, 7 here, can only come from the
    // script.
    auto runner = [&](const char* name) {
        DamageManager* dm = character(name);
        auto* path = GameObject::create("Path")->addComponent<kits::WaypointPath>();
        path->points = {Vec3(0), Vec3(0, 0, 100)};
        auto* mover = dm->gameObject().addComponent<kits::PathMover>();
        mover->pathContainer = path;
        mover->speed = 1;
        return dm;
    };
    script->enemy1 = runner("One");
    script->enemy2 = runner("Two");
    script->enemy3 = runner("Three");
    script->civilian1 = character("Walker", game::NPCType::Civilian);
    script->runningSpeed = 7;
    tick();
    // The button is held through one whole frame and released after it, so the script has a frame
    // in which to see the press.
    Input::pressButton("Fire1");
    tick();
    Input::releaseButton("Fire1");
    for (const Ref<DamageManager>& e : {script->enemy1, script->enemy2, script->enemy3})
        EXPECT_EQ(e->gameObject().getComponent<kits::PathMover>()->speed, 7.0f) << "the first shot sends them running";

    script->civilian1->ApplyDamage(150, Vec3(0), nullptr, 5); // a real civilian death, not a mark
    tick(2);
    EXPECT_TRUE(failurePending());
    die(script->enemy1);
    die(script->enemy2);
    die(script->enemy3);
    tick();
    EXPECT_FALSE(completionPending()) << "the failure came first";
    // The failure is due 1.2 s after the civilian's death was noticed. About two frames have
    // already gone by since then, one from the pair of ticks and one after the enemies died, so
    // they are taken off the expected time.
    EXPECT_NEAR(secondsUntilShown(gsm->levelFailScreen), 1.2 - 2 * kFrame, 2 * kFrame);
    EXPECT_FALSE(active(gsm->levelCompletedScreen));
}

// A police officer whose health bar runs out in the exchange loses the mission, though his damage
// controller is not dead.
TEST_F(LevelScriptsTest, AnEmptyPoliceHealthBarFails) {
    // A full bar, 5 of 5. The maximum is set first so that the value lies within the range when it
    // arrives.
    auto bar = [] {
        auto* slider = GameObject::create("PoliceHealth")->addComponent<Slider>();
        slider->setMaxValue(5);
        slider->setValue(5);
        return slider;
    };
    // Each level fills only the fields its case needs: one gunman, one officer and the bar that
    // will be emptied.
    for (int level : {2, 8, 13}) {
        SCOPED_TRACE(level);
        engine_ = std::make_unique<Engine>();
        start();
        DamageManager* police = character("Officer", game::NPCType::Civilian);
        Slider* health = bar();
        if (level == 2) {
            auto* s = GameObject::create("Level")->addComponent<game::LevelTwoA>();
            s->enemy1 = character("Gunman");
            s->police1 = police;
            s->police1Slider = health;
        } else if (level == 8) {
            auto* s = GameObject::create("Level")->addComponent<game::LevelEight>();
            s->enemy1 = character("Gunman");
            s->police2 = police;
            // The first bar stays full throughout, so the failure has to come from the second.
            s->police1Slider = bar();
            s->police2Slider = health;
        } else {
            auto* s = GameObject::create("Level")->addComponent<game::LevelThirteen>();
            s->enemy1 = character("Gunman");
            // The officer sits in police3 and the bar in police4Slider; the emptied bar alone has
            // to bring the failure.
            s->police3 = police;
            s->police4Slider = health;
        }
        // Thirty frames with a full bar and one with 0.1 left must not fail; the limit is 0
        // itself, not a low value.
        tick(30);
        EXPECT_FALSE(failurePending());
        health->setValue(0.1f);
        tick();
        EXPECT_FALSE(failurePending());
        health->setValue(0.0f);
        EXPECT_NEAR(secondsUntilShown(gsm->levelFailScreen), 1.0, 2 * kFrame);
        EXPECT_FALSE(police->isDead);
    }
}

// When the captor and the hostage die in the same frame both outcomes are asked for, the win
// first; each releases the other character from its staged pose.
TEST_F(LevelScriptsTest, LevelOneAsksForBothOutcomesWhenBothDieTogether) {
    start();
    auto* script = GameObject::create("Level")->addComponent<game::LevelOne>();
    script->enemy = character("Captor");
    script->hostage = character("Hostage", game::NPCType::Civilian);
    Animator* captor = poseable(script->enemy);
    Animator* hostage = poseable(script->hostage);
    std::vector<std::string> asked;
    tick();
    // Both flags are set before the single tick that follows, so the script finds both deaths in
    // the same frame. With a tick between them it would handle one after the other.
    die(script->enemy);
    die(script->hostage);
    tick();
    EXPECT_TRUE(completionPending());
    EXPECT_TRUE(failurePending());
    EXPECT_TRUE(hostage->enabled() && hostage->getBool("finished"));
    EXPECT_TRUE(captor->enabled() && captor->getBool("finished"));
    EXPECT_NEAR(secondsUntilShown(gsm->levelFailScreen), 2.0, 2 * kFrame) << "the earlier request shows";
    // Both outcomes were pending, yet 120 frames later only one result may be on screen.
    tick(120);
    EXPECT_FALSE(active(gsm->levelCompletedScreen));
}

// The escape spot and the parking spot are trigger volumes on the script's object.
TEST_F(LevelScriptsTest, EscapeAndParkingSpots) {
    // The box is 4 wide around the level object, so along z the spot reaches from -2 to 2. The
    // body is kinematic, which keeps physics from moving the spot.
    auto spot = [](GameObject& level) {
        auto* box = level.addComponent<BoxCollider>();
        box->size = Vec3(4);
        box->isTrigger = true;
        level.addComponent<Rigidbody>()->isKinematic = true;
    };
    // Along z at 10 per second from `from`: a body `depth` deep reaches the 4-wide spot at 1 s.
    auto walker = [](DamageManager* who, float depth, kits::PathMover*& mover) {
        auto* path = GameObject::create("Path")->addComponent<kits::WaypointPath>();
        // The start is set back by half the depth, so the front face begins at -12 whatever the
        // size. A depth of 1 starts at -12.5 and a depth of 4 at -14; from -12 to the spot's edge
        // at -2 is 10 units, one second at speed 10.
        path->points = {Vec3(0, 0, -12.0f - depth / 2), Vec3(0, 0, 20)};
        mover = who->gameObject().addComponent<kits::PathMover>();
        mover->pathContainer = path;
        mover->speed = 10;
        mover->onStart = true;
    };
    {
        SCOPED_TRACE("escape");
        start();
        auto* level = GameObject::create("EscapeSpot");
        auto* script = level->addComponent<game::LevelFive>();
        spot(*level);
        script->enemy = character("Courier");
        // The collider sits on a child of the courier, so the contact is with a body part and not
        // with the object that the script holds as its enemy.
        GameObject::create("Hips", &script->enemy->transform())->addComponent<game::Hit_Body>();
        script->enemy->transform().find("Hips")->gameObject().addComponent<BoxCollider>();
        kits::PathMover* mover = nullptr;
        walker(script->enemy, 1.0f, mover);
        EXPECT_NEAR(secondsUntilShown(gsm->levelFailScreen), 1.0 + 1.5, 3 * kFrame) << "reached at 1 s, gone 1.5 s later";
        EXPECT_FALSE(script->enemy->gameObject().activeSelf());
    }
    {
        SCOPED_TRACE("parking");
        engine_ = std::make_unique<Engine>();
        start();
        auto* level = GameObject::create("ParkingSpot");
        auto* script = level->addComponent<game::LevelSix>();
        spot(*level);
        script->enemy = character("Driver");
        // The driver is hidden at first, so that his getting out of the car can be seen.
        script->enemy->gameObject().setActive(false);
        auto* car = GameObject::create("Car");
        // The 4 along z is the depth passed to walker below; the two must agree for the car to
        // arrive at 1 s.
        car->addComponent<BoxCollider>()->size = Vec3(2, 1, 4);
        auto* wheel = GameObject::create("Wheel", &car->transform())->addComponent<game::TyreRotation>();
        wheel->speed = 12;
        script->tyres.emplace_back(wheel);
        kits::PathMover* mover = nullptr;
        auto* body = car->addComponent<DamageManager>();
        body->npcType = game::NPCType::Intrectable;
        walker(body, 4.0f, mover);
        script->enemyCar = mover;
        // After 0.9 s the car's front is at z = -3, one unit short of the spot. At 1.2 s it is
        // inside and the wheels stand still. The last second ends at 2.2 s, a little over one
        // second after the arrival, when the driver must be out.
        runGame(0.9);
        EXPECT_EQ(wheel->speed, 12.0f);
        runGame(0.3);
        EXPECT_EQ(wheel->speed, 0.0f) << "the wheels stop at the spot";
        EXPECT_FALSE(script->enemy->gameObject().activeSelf());
        runGame(1.0);
        EXPECT_TRUE(script->enemy->gameObject().activeSelf()) << "the driver gets out a second later";
        // The speed was 10 on the way in, so 18 shows that the script reacted to the shot.
        Input::pressButton("Fire1");
        tick();
        EXPECT_EQ(mover->speed, 18.0f) << "the car races off at the first shot";
    }
}

// The shipped gas bottle, shot like any target: its hit zone finds the prop, which runs the
// level's events and leaves its blast in its place, with no kill for the registry (nobody stands
// within its reach).
TEST_F(LevelScriptsTest, AShotGasBottleRunsItsEventsAndBlowsUp) {
    // Lets the kits create objects from templates through the engine. It has to be in place before
    // the shot, since the broken bottle is replaced by its blast.
    kits::TemplateSpawner::install(
        [](const TemplateRef& ref, Vec3 p, Quat q, Transform* parent) { return instantiate(ref, p, q, parent); });
    start();
    GameObject* bottle = instantiate(std::string_view("Props/Gas Bottle"), Vec3(20, 0, 0), Quat(1, 0, 0, 0));
    ASSERT_TRUE(bottle);
    auto* dm = bottle->getComponent<DamageManager>();
    ASSERT_TRUE(dm);
    int blasts = 0;
    // The listener joins the bottle's first event, so `blasts` counts how often that event ran:
    // once for one shot.
    bottle->getComponent<game::Intrectable>()->events.at(0).addListener([&] { ++blasts; });
    tick();
    // Taken after a tick, so that characters which register in their first frame are already
    // counted and the later comparison shows only what the shot changed.
    const std::size_t enemies = registry->currentEnemies.size();
    shoot(dm, "Cylinder");
    EXPECT_EQ(blasts, 1);
    EXPECT_FALSE(bottle->activeSelf());
    GameObject* blast = bottle->getComponent<kits::Breakable>()->pieces();
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->name(), "Gas Bottle Blast");
    EXPECT_EQ(registry->currentEnemies.size(), enemies);
    EXPECT_FALSE(completionPending() || failurePending());
}

} // namespace
