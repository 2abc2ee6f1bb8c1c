/*
 * Drives an Animator frame by frame and checks which state it is in, how far that state has played
 * and where the rig's part stands. The fixture holds one rig with one animator; a test gives the
 * animator a controller, sets parameters, then advances with tick() for a frame or runFor() for a
 * span. Controllers are built in code or parsed from JSON, and their clips have known poses, so a
 * position tells the state and its time. EventProbe records operations called on the rig, and
 * EnterLog records state entries and exits.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "support/EngineFixture.h"
#include "tests/engine/animation/AnimationTestSupport.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

using namespace engine;
using animtest::Rig;

namespace {

// A rifle-like cycle: Ready waits, "Bolt" plays a one-second bolt clip and returns at its end,
// "Reload" and "Death" come from any state.
std::shared_ptr<AnimatorController> rifleController() {
    // Returns a new controller on each call, so a test can assign it again and start afresh. The
    // poses tell the states apart: Ready rests at x = 0, Death at x = 5, while Bolt and Reload
    // slide along z.
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("Bolt").addTrigger("Reload").addTrigger("Death");
    AnimatorLayer& base = c->addLayer("Base");
    base.addState("Ready", animtest::hold("Rest", 0));
    base.addState("Bolt", animtest::slide("Bolt", 1.0f, false));
    base.addState("Reload", animtest::slide("Reload", 2.0f, false));
    base.addState("Death", animtest::hold("Dead", 5, false));
    base.addTransition("Ready", "Bolt").when("Bolt");
    // Exit times count in clip lengths, so 1.0 is the end of the bolt clip; no parameter is
    // involved.
    base.addTransition("Bolt", "Ready").exitAt(1.0f);
    base.addTransition("any", "Reload").when("Reload");
    base.addTransition("any", "Death").when("Death");
    return c;
}

class AnimatorTest : public testsupport::EngineTest {
protected:
    Rig rig;
    // Needs rig.root, so the rig must stay declared before it.
    Animator* animator = rig.root->addComponent<Animator>();

    AnimatorStateInfo state() const { return animator->getCurrentAnimatorStateInfo(0); }
};

struct ScaleCase {
    float timeScale;
    // The clip lasts 1 s of game time, so at half speed its 0.9 s take 1.8 s of real time.
    double realSecondsTo09; // game time 0.9 s of the bolt clip
};

TEST_F(AnimatorTest, TriggerStartsAStateWhoseNormalisedTimeFollowsScaledGameTime) {
    for (ScaleCase c : {ScaleCase{1.0f, 0.9}, ScaleCase{0.5f, 1.8}}) {
        animator->setController(rifleController());
        Time::scale().setBase(c.timeScale);
        tick();
        ASSERT_TRUE(state().isName("Ready"));
        animator->setTrigger("Bolt");
        // Taken before the frame that enters Bolt, so that frame counts towards the time measured.
        const double start = Time::unscaledTime();
        tick();
        ASSERT_TRUE(state().isName("Bolt")) << c.timeScale;
        while (state().normalizedTime <= 0.9f && Time::unscaledTime() - start < 5) tick();
        const double took = Time::unscaledTime() - start;
        EXPECT_GE(took, c.realSecondsTo09 - 1e-6) << c.timeScale;
        // Time is only seen at the end of a frame, so two frames of 1/30 s are allowed above the
        // exact value.
        EXPECT_LE(took, c.realSecondsTo09 + 2.0 / 30.0) << c.timeScale;
        // The pose is the clip's at that time: the part has slid 0.9 of the way.
        EXPECT_NEAR(rig.partPosition().z, -state().normalizedTime, 1e-4f);
        EXPECT_FLOAT_EQ(state().length, 1.0f);
        // The trigger was used up: after the exit-time return the state stays Ready.
        runFor(0.5 / c.timeScale);
        // The wait above is 0.5 s of game time at either scale, more than the 0.1 s of the clip
        // still left. A trigger that was still set would have started Bolt again.
        EXPECT_TRUE(state().isName("Ready")) << c.timeScale;
    }
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesItsPoseAndTimeAndKeepsTriggersForLater) {
    animator->setController(rifleController());
    animator->setTrigger("Bolt");
    runFor(0.3);
    const float frozenTime = state().normalizedTime;
    const Vec3 frozenPose = rig.partPosition();
    // Makes sure the clip was really under way, at about 0.3, before it is frozen; a freeze at 0
    // would prove nothing.
    ASSERT_GT(frozenTime, 0.2f);

    animator->setEnabled(false);
    runFor(1.0);
    EXPECT_FLOAT_EQ(state().normalizedTime, frozenTime);
    EXPECT_EQ(rig.partPosition(), frozenPose);
    // A death while frozen is played once the animator is enabled again.
    animator->setTrigger("Death");
    runFor(0.5);
    // The trigger is stored but not acted on while the animator is disabled, though half a second
    // of frames has passed.
    EXPECT_TRUE(state().isName("Bolt"));

    animator->setEnabled(true);
    tick();
    EXPECT_TRUE(state().isName("Death"));
    // The transition into Death gives no duration, so the dead pose is complete after a single
    // frame.
    EXPECT_FLOAT_EQ(rig.partPosition().x, 5.0f);
}

TEST_F(AnimatorTest, ReenabledAnimatorResumesWhereItStopped) {
    animator->setController(rifleController());
    animator->setTrigger("Bolt");
    runFor(0.3);
    const float before = state().normalizedTime;
    animator->setEnabled(false);
    runFor(2.0);
    animator->setEnabled(true);
    tick();
    // Only the one frame since enabling is added, 1/30 of the one-second clip; the 2 s spent
    // disabled do not count.
    EXPECT_NEAR(state().normalizedTime, before + 1.0f / 30.0f, 1e-4f);
    EXPECT_TRUE(state().isName("Bolt"));
}

TEST_F(AnimatorTest, ReplacingTheControllerRestartsAtItsDefaultStateWithItsDefaults) {
    animator->setController(rifleController());
    animator->setTrigger("Bolt");
    runFor(0.5);
    ASSERT_TRUE(state().isName("Bolt"));

    auto running = std::make_shared<AnimatorController>();
    running->addFloat("Speed", 2.5f).addBool("finished");
    AnimatorLayer& base = running->addLayer("Base");
    // Refers to a state that is added two lines later; the name is resolved only afterwards. Idle
    // is added first, so starting in Run proves that this setting is used.
    base.defaultState = "Run";
    base.addState("Idle", animtest::hold("Idle", 0));
    base.addState("Run", animtest::hold("Run", 3));
    base.addTransition("Run", "Idle").when("finished");

    animator->setController(running);
    // Checked before any tick: setController() itself enters the default state.
    EXPECT_TRUE(state().isName("Run"));
    EXPECT_FLOAT_EQ(state().normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 2.5f);
    // The parameters of the earlier controller are gone, not merged with the new ones.
    EXPECT_FALSE(animator->hasParameter("Bolt"));
    tick();
    EXPECT_FLOAT_EQ(rig.partPosition().x, 3.0f);
    animator->setBool("finished", true);
    tick();
    EXPECT_TRUE(state().isName("Idle"));

    // Assigning the designer field directly is picked up at the next update.
    animator->controller.asset = rifleController();
    tick();
    EXPECT_TRUE(state().isName("Ready"));
}

// Counts animation-event calls with the game time they arrived at.
class EventProbe : public Component {
public:
    // Game times at which Step arrived; the number of entries is the number of calls.
    std::vector<double> steps;
    std::vector<double> hits;
    // Runs parallel to hits: entry k is the argument of the call timed in hits[k].
    std::vector<int> hitValues;
    void Step() { steps.push_back(Time::time()); }
    void Hit(int value) {
        hits.push_back(Time::time());
        hitValues.push_back(value);
    }
};
// Makes both methods callable by name, which is how clip events and sendMessage("Step") reach
// them.
LONGSHOT_COMPONENT(EventProbe) { type.op("Step", &EventProbe::Step).op("Hit", &EventProbe::Hit); }

TEST_F(AnimatorTest, ClipEventsCallTheirOperationOncePerLoopPassAtTheirTime) {
    // The second frame length, 0.3 s, does not divide the one-second pass, so events fall inside
    // frames and passes end within them.
    for (double frame : {1.0 / 30.0, 0.3}) {
        auto loop = animtest::slide("Loop", 1.0f, true);
        // slide() has already finished the clip, so finish() is called again once the events are
        // added.
        loop->event(0.0f, "Step").event(0.5f, "Hit", 7).finish();
        auto c = std::make_shared<AnimatorController>();
        c->addLayer("Base").addState("Loop", loop);
        auto* probe = rig.root->addComponent<EventProbe>();
        animator->setController(c);
        const double start = Time::time();

        // Stopping at about 3.2 s includes the Step at 3 and leaves out the Hit at 3.5, even if
        // the last 0.3 s frame runs over to 3.3.
        runFor(3.2, frame);
        // Step at 0, 1, 2, 3; Hit at 0.5, 1.5, 2.5, each within one frame of its time.
        ASSERT_EQ(probe->steps.size(), 4u) << frame;
        ASSERT_EQ(probe->hits.size(), 3u) << frame;
        for (std::size_t k = 0; k < probe->hits.size(); ++k) {
            const double due = start + static_cast<double>(k) + 0.5;
            // An event may come up to one frame late, at the frame that passes its time, but not
            // early.
            EXPECT_GE(probe->hits[k], due - 1e-6) << frame;
            EXPECT_LE(probe->hits[k], due + frame + 1e-6) << frame;
            EXPECT_EQ(probe->hitValues[k], 7);
        }
        // The next round adds its own probe with empty lists, so this one must be gone by then.
        destroy(probe);
        tick();
    }
}

TEST_F(AnimatorTest, ClipEventOfAStateThatDoesNotLoopFiresOnce) {
    auto once = animtest::slide("Once", 0.5f, false);
    once->event(0.25f, "Step").finish();
    auto c = std::make_shared<AnimatorController>();
    c->addLayer("Base").addState("Once", once);
    auto* probe = rig.root->addComponent<EventProbe>();
    animator->setController(c);
    runFor(3.0);
    EXPECT_EQ(probe->steps.size(), 1u);
    // The state's time runs on past the end of its clip: 3 s over a 0.5 s clip is about 6. The
    // event still fires only in the first pass.
    EXPECT_GT(state().normalizedTime, 5.0f);
}

struct ConditionCase {
    const char* parameter;  // JSON parameter declaration
    const char* condition;  // JSON condition
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*set)(Animator&); // applied before the frame
    bool fires;
};

// One transition A -> B guarded by one condition, per case.
TEST_F(AnimatorTest, ConditionsOnBoolFloatAndIntParameters) {
    // Covers the limits as well as clear cases: 2.0 is not greater than 2, and 3 is not less than
    // 3. A bool condition without a value asks for true, and an int condition without "op" asks
    // for equality.
    const ConditionCase cases[] = {
        {R"({"name":"Aim","type":"bool"})", R"({"parameter":"Aim"})", [](Animator& a) { a.setBool("Aim", true); }, true},
        {R"({"name":"Aim","type":"bool"})", R"({"parameter":"Aim"})", [](Animator&) {}, false},
        {R"({"name":"Aim","type":"bool","default":true})", R"({"parameter":"Aim","value":false})",
         [](Animator& a) { a.setBool("Aim", false); }, true},
        {R"({"name":"Aim","type":"bool","default":true})", R"({"parameter":"Aim","op":"!=","value":true})", [](Animator&) {},
         false},
        {R"({"name":"Speed","type":"float"})", R"({"parameter":"Speed","op":">","value":2})",
         [](Animator& a) { a.setFloat("Speed", 2.0f); }, false},
        {R"({"name":"Speed","type":"float"})", R"({"parameter":"Speed","op":">","value":2})",
         [](Animator& a) { a.setFloat("Speed", 2.1f); }, true},
        {R"({"name":"Speed","type":"float","default":1})", R"({"parameter":"Speed","op":"<","value":0.5})",
         [](Animator& a) { a.setFloat("Speed", 0.4f); }, true},
        {R"({"name":"Ammo","type":"int"})", R"({"parameter":"Ammo","value":3})", [](Animator& a) { a.setInteger("Ammo", 3); },
         true},
        {R"({"name":"Ammo","type":"int"})", R"({"parameter":"Ammo","op":"!=","value":0})", [](Animator&) {}, false},
        {R"({"name":"Ammo","type":"int"})", R"({"parameter":"Ammo","op":">","value":3})",
         [](Animator& a) { a.setInteger("Ammo", 4); }, true},
        {R"({"name":"Ammo","type":"int"})", R"({"parameter":"Ammo","op":"<","value":3})",
         [](Animator& a) { a.setInteger("Ammo", 3); }, false},
        // A parameter of another type is not written: the condition keeps its default.
        {R"({"name":"Speed","type":"float"})", R"({"parameter":"Speed","op":">","value":0})",
         [](Animator& a) { a.setInteger("Speed", 5); }, false},
    };
    for (const ConditionCase& c : cases) {
        const std::string doc = std::string(R"({"parameters":[)") + c.parameter +
                                R"(],"layers":[{"states":[{"name":"A"},{"name":"B"}],
            "transitions":[{"from":"A","to":"B","conditions":[)" +
                                c.condition + "]}]}]}";
        // A new controller for each case starts again in A with default parameters, so no case
        // depends on the one before.
        animator->setController(animtest::parse(doc));
        // Must follow setController(), which puts the parameters at their defaults and would
        // discard an earlier write.
        c.set(*animator);
        tick();
        EXPECT_EQ(state().isName("B"), c.fires) << c.parameter << " " << c.condition;
    }
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionTheyFire) {
    auto c = animtest::parse(R"({"parameters":[{"name":"Go","type":"trigger"}],"layers":[{"states":[{"name":"A"},{"name":"B"}],
        "transitions":[{"from":"A","to":"B","conditions":[{"parameter":"Go"}]},{"from":"B","to":"A","conditions":[{"parameter":"Go"}]}]}]})");
    animator->setController(c);
    animator->setTrigger("Go");
    // Both directions wait for Go. If the first transition left it set, the second frame would go
    // back to A.
    for (int frame = 0; frame < 4; ++frame) {
        tick();
        EXPECT_TRUE(state().isName("B")) << frame; // no bounce back on the same trigger
    }
    animator->setTrigger("Go");
    // A trigger withdrawn before the next frame must have no effect, so the state stays B.
    animator->resetTrigger("Go");
    tick();
    EXPECT_TRUE(state().isName("B"));
}

TEST_F(AnimatorTest, ExitTimeTransitionsCrossFadeIntoTheNextState) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer& base = c->addLayer("Base");
    base.addState("A", animtest::hold("A", 0));
    base.addState("B", animtest::hold("B", 1));
    // The clip of A lasts 1 s and loops, so an exit time of 2.5 means the middle of its third
    // pass, 2.5 s after the start.
    base.addTransition("A", "B", 0.5f).exitAt(2.5f);
    animator->setController(c);

    runFor(2.4);
    EXPECT_TRUE(state().isName("A"));
    EXPECT_FALSE(animator->isInTransition(0));
    // Now at 2.7 s, 0.2 s into the 0.5 s fade, so the part stands between the x = 0 of A and the x
    // = 1 of B.
    runFor(0.3);
    ASSERT_TRUE(animator->isInTransition(0));
    EXPECT_TRUE(animator->getNextAnimatorStateInfo(0).isName("B"));
    EXPECT_GT(rig.partPosition().x, 0.0f);
    EXPECT_LT(rig.partPosition().x, 1.0f);
    // Reaches 3.2 s; the fade ended at 3.0 s.
    runFor(0.5);
    EXPECT_FALSE(animator->isInTransition(0));
    EXPECT_TRUE(state().isName("B"));
    EXPECT_FLOAT_EQ(rig.partPosition().x, 1.0f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndIgnoresUnknownNames) {
    animator->setController(rifleController());
    animator->play("Reload", 0, 0.5f);
    // No tick in between: play() changes the state at once, starting at the normalised time given.
    EXPECT_TRUE(state().isName("Reload"));
    EXPECT_FLOAT_EQ(state().normalizedTime, 0.5f);
    animator->play("NoSuchState");
    EXPECT_TRUE(state().isName("Reload"));
}

// Records its hooks; calls an operation on the animator's object as a game behaviour would.
struct EnterLog {
    // Static because the test never holds the behaviour objects, which are made from their name in
    // the JSON. The lists outlive a test, so the test clears them first.
    static inline std::vector<std::string> calls;
    // Addresses kept only to compare which object was called; they are not dereferenced.
    static inline std::vector<const void*> instances;
};
class RecordingBehaviour : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        EnterLog::calls.push_back("enter " + info.name + " " + std::to_string(layer));
        EnterLog::instances.push_back(this);
        // Only the rig that carries an EventProbe has a receiver for this, so two entries lead to
        // a single recorded step.
        animator.gameObject().sendMessage("Step");
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { EnterLog::calls.push_back("exit " + info.name); }
};
// Registers the class under its name, which the "behaviours" list in the document uses.
LONGSHOT_STATE_BEHAVIOUR(RecordingBehaviour);

TEST_F(AnimatorTest, StateBehavioursRunOnEnteringAndLeavingTheirState) {
    EnterLog::calls.clear();
    EnterLog::instances.clear();
    auto c = animtest::parse(R"({"parameters":[{"name":"Shoot","type":"trigger"}],"layers":[{"states":[
        {"name":"Idle"},{"name":"Shoot","clip":"Fire","behaviours":["RecordingBehaviour"]}],
        "transitions":[{"from":"Idle","to":"Shoot","duration":0.1,"conditions":[{"parameter":"Shoot"}]},
                       {"from":"Shoot","to":"Idle","exitTime":1}]}],
        "clips":{"Fire":{"length":0.5,"tracks":[{"path":"Part","position":[[0,0,0,0],[0.5,0,0,1]]}]}}})");
    auto* probe = rig.root->addComponent<EventProbe>();
    Rig other;
    auto* second = other.root->addComponent<Animator>();
    animator->setController(c);
    // Both animators share one controller object, so anything a behaviour stores must not be
    // shared through it.
    second->setController(c);

    tick(3);
    EXPECT_TRUE(EnterLog::calls.empty());
    animator->setTrigger("Shoot");
    second->setTrigger("Shoot");
    tick();
    // One frame is enough: entering is reported as the 0.1 s transition begins, not when it has
    // finished.
    ASSERT_EQ(EnterLog::calls, (std::vector<std::string>{"enter Shoot 0", "enter Shoot 0"}));
    EXPECT_NE(EnterLog::instances[0], EnterLog::instances[1]); // one instance per animator
    EXPECT_EQ(probe->steps.size(), 1u);
    runFor(1.0);
    // Shoot leaves at the end of its 0.5 s clip, so one second gives each animator one exit: two
    // entries and two exits. The used-up trigger causes no further entry.
    EXPECT_EQ(EnterLog::calls.size(), 4u);
    EXPECT_EQ(EnterLog::calls[2], "exit Shoot");
}

} // namespace
