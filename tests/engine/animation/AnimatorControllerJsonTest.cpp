/*
 * Checks how a controller document becomes layers, states, transitions and clips, and what is
 * reported when it cannot. Text goes through load(), which parses the JSON and hands it to
 * AnimatorController::fromJson(); a faulty document gives null and an error that starts with a
 * pointer to the faulty value. The last test builds a controller in code and expects compile() to
 * report in the same form.
 */
#include "engine/animation/AnimatorController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using namespace engine;

namespace {

// The text itself must be valid JSON, since parse() throws on a syntax error; only faults in the
// content come back as null with `error` filled.
std::shared_ptr<AnimatorController> load(const std::string& text, std::string& error) {
    return AnimatorController::fromJson(nlohmann::json::parse(text), error);
}

TEST(AnimatorControllerJsonTest, DocumentBuildsLayersStatesTransitionsAndClips) {
    std::string error;
    auto c = load(R"({
        "parameters": [{"name": "Speed", "type": "float", "default": 1.5}, {"name": "Shoot", "type": "trigger"},
                       {"name": "Ammo", "type": "int", "default": 5}, {"name": "Aim", "type": "bool", "default": true}],
        "clips": {"Bolt": {"loop": false, "tracks": [{"path": "Bolt", "rotation": [[0, 0, 0, 0], [0.8, 0, 0, 90]]}],
                           "events": [{"time": 0.4, "function": "EjectShell"}]}},
        "layers": [{"name": "Base", "defaultState": "Walk", "states": [
            {"name": "Idle", "clip": "humanoid/Idle"},
            {"name": "Walk", "clip": "humanoid/Walk", "speed": 1.2, "loop": false, "tag": "Moving"},
            {"name": "Bolt", "clip": "Bolt"}],
          "transitions": [
            {"from": "any", "to": "Bolt", "duration": 0.1, "conditions": [{"parameter": "Shoot"}]},
            {"from": "Walk", "to": "Idle", "exitTime": 0.75, "conditions": [{"parameter": "Speed", "op": "<", "value": 0.1}]}]}]
    })",
                  error);
    ASSERT_NE(c, nullptr) << error;
    // A loaded controller is already compiled, so names have been turned into the indices checked
    // below.
    ASSERT_TRUE(c->compiled());
    EXPECT_FLOAT_EQ(c->parameters[0].defaultFloat, 1.5f);
    EXPECT_EQ(c->parameters[2].defaultInt, 5);
    EXPECT_TRUE(c->parameters[3].defaultBool);
    const AnimatorLayer& base = c->layers.at(0);
    // "defaultState" names Walk, the second state, so the first one listed is not simply taken.
    EXPECT_EQ(base.defaultIndex, 1);
    const AnimatorState& walk = base.states[1];
    EXPECT_FLOAT_EQ(walk.speed, 1.2f);
    // The state's own "loop": false decides here.
    EXPECT_FALSE(walk.loops());
    EXPECT_EQ(walk.tag, "Moving");
    ASSERT_NE(walk.clip, nullptr);
    // The state asks for "humanoid/Walk", but the clip's own name is the part after the slash.
    EXPECT_EQ(walk.clip->name, "Walk");
    const AnimationClip& bolt = *base.states[2].clip;
    // A clip defined in the document takes its name from its key under "clips".
    EXPECT_EQ(bolt.name, "Bolt");
    // The document gives no length, so it comes from the last key, at 0.8 s.
    EXPECT_FLOAT_EQ(bolt.length, 0.8f);
    EXPECT_EQ(bolt.events.at(0).function, "EjectShell");
    const AnimatorTransition& any = base.transitions[0];
    // "any" is a keyword for the source, not the name of a state; the target is still resolved to
    // an index, 2 for Bolt.
    EXPECT_TRUE(any.fromAnyState());
    EXPECT_EQ(any.toIndex, 2);
    const AnimatorTransition& exit = base.transitions[1];
    // The exit time is optional and holds a value here because the document states one.
    EXPECT_FLOAT_EQ(exit.exitTime.value(), 0.75f);
    EXPECT_EQ(exit.conditions[0].mode, ConditionMode::Less);
}

struct BadCase {
    const char* document;
    const char* pointer; // where the error must point
    const char* says;    // and a part of what it must say
};

// Runs a table of faulty documents and checks for each both the place and the wording of the
// error.
TEST(AnimatorControllerJsonTest, BadDocumentsNameTheFaultyValue) {
    const char* states = R"("states": [{"name": "Idle"}, {"name": "Walk"}])";
    // Wraps a transition list in a document that is otherwise valid, with a float Speed, a bool
    // Aim and the states Idle and Walk. The transition under test is then the only possible fault,
    // and its pointer starts with /layers/0/transitions/0.
    auto layer = [&](const std::string& transitions) {
        return std::string(
                   R"({"parameters": [{"name": "Speed", "type": "float"}, {"name": "Aim", "type": "bool"}], "layers": [{)") +
               states + R"(, "transitions": [)" + transitions + "]}]}";
    };
    // Each row holds the document, the pointer the error must start with, and a part of its
    // message. The misspelled words are what their rows test: with "flaot" written correctly the
    // document would load and the row would fail. Pointers count from 0, so the second state named
    // "A" is reported at /layers/0/states/1/name.
    const std::string cases[][3] = {
        {R"({"parameters": []})", "/layers", "required field is missing"},
        {R"([1, 2])", "/", "expected an object"},
        {R"({"layers": []})", "/layers", "at least one layer"},
        {R"({"layers": [{"states": []}]})", "/layers/0/states", "has no states"},
        {R"({"parameters": [{"name": "Speed", "type": "flaot"}], "layers": [{"states": [{"name": "A"}]}]})", "/parameters/0/type",
         "unknown parameter type \"flaot\""},
        {R"({"parameters": [{"name": "Go", "type": "trigger", "default": true}], "layers": [{"states": [{"name": "A"}]}]})",
         "/parameters/0/default", "has no default"},
        {R"({"parameters": [{"name": "A", "type": "int", "default": 1.5}], "layers": [{"states": [{"name": "A"}]}]})",
         "/parameters/0/default", "expected an integer"},
        {layer(R"({"from": "Idle", "to": "Wlak", "conditions": [{"parameter": "Aim"}]})"), "/layers/0/transitions/0/to",
         "unknown state \"Wlak\" (transition Idle -> Wlak)"},
        {layer(R"({"from": "Idel", "to": "Walk", "exitTime": 1})"), "/layers/0/transitions/0/from", "unknown state \"Idel\""},
        {layer(R"({"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Sped", "op": ">", "value": 1}]})"),
         "/layers/0/transitions/0/conditions/0/parameter", "unknown parameter \"Sped\" (transition Idle -> Walk)"},
        {layer(R"({"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Aim", "op": ">", "value": true}]})"),
         "/layers/0/transitions/0/conditions/0/op", "\">\" does not apply to the bool parameter \"Aim\""},
        {layer(R"({"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "value": 1}]})"),
         "/layers/0/transitions/0/conditions/0/op", "needs \"op\""},
        {layer(R"({"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "op": ">", "value": "fast"}]})"),
         "/layers/0/transitions/0/conditions/0/value", "expected a number, found a string"},
        {layer(R"({"from": "Idle", "to": "Walk"})"), "/layers/0/transitions/0", "needs conditions or an exit time"},
        {layer(R"({"from": "Idle", "to": "Walk", "exittime": 0.9})"), "/layers/0/transitions/0/exittime",
         "unknown field \"exittime\""},
        {layer(R"({"from": "Idle", "to": "Walk", "exitTime": 1, "duration": -0.2})"), "/layers/0/transitions/0/duration",
         "0 or more"},
        {layer(R"({"from": "any", "to": "Walk", "exitTime": 1})"), "/layers/0/transitions/0/exitTime", "from any state"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "/layers/0/states/1/name", "a second state named \"A\""},
        {R"({"layers": [{"defaultState": "B", "states": [{"name": "A"}]}]})", "/layers/0/defaultState", "unknown state \"B\""},
        {R"({"layers": [{"states": [{"name": "Walk", "clip": "Nope"}]}]})", "/layers/0/states/0/clip",
         "unknown clip \"Nope\" (state \"Walk\")"},
        {R"({"layers": [{"states": [{"name": "Shoot", "behaviours": ["NoSuchBehaviour"]}]}]})", "/layers/0/states/0/behaviours/0",
         "unknown state behaviour \"NoSuchBehaviour\" (state \"Shoot\")"},
        {R"({"layers": [{"states": [{"name": "A", "speed": -1}]}]})", "/layers/0/states/0/speed", "0 or more"},
        {R"({"clips": {"Bolt": {"tracks": [{"path": "Bolt", "position": [[0, 0, 0, 0], [0.5, 1, 2]]}]}}, "layers": [{"states": [{"name": "A"}]}]})",
         "/clips/Bolt/tracks/0/position/1", "expected a key [time, 3 numbers], found 3 entries"},
        {R"({"clips": {"Bolt": {"length": 0.5, "events": [{"time": 0.9, "function": "Eject"}]}}, "layers": [{"states": [{"name": "A"}]}]})",
         "/clips/Bolt/events/0/time", "past the clip length"},
        {R"({"clips": {"Bolt": 3}, "layers": [{"states": [{"name": "A"}]}]})", "/clips/Bolt", "expected an object"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(load(c[0], error), nullptr) << c[0];
        // rfind() with position 0 tests for a prefix. The ": " after the pointer makes the match
        // exact, so an error at /layers/0 does not pass for one expected at /layers.
        EXPECT_EQ(error.rfind(c[1] + std::string(": "), 0), 0u) << "error: " << error << "\nexpected at: " << c[1];
        // Only a part of the message is compared, so its remaining words may change without
        // breaking the row.
        EXPECT_NE(error.find(c[2]), std::string::npos) << "error: " << error << "\nexpected to say: " << c[2];
    }
}

// Makes the same kind of mistake through the building calls and compares the whole message,
// pointer and transition names included.
TEST(AnimatorControllerJsonTest, ControllerBuiltInCodeIsCheckedTheSameWay) {
    AnimatorController c;
    c.addFloat("Speed");
    AnimatorLayer& base = c.addLayer("Base");
    base.addState("Idle");
    base.addState("Walk");
    // Speed is a float, for which Equals is not accepted. Adding the condition does not report
    // this; compile() does.
    base.addTransition("Idle", "Walk").when("Speed", ConditionMode::Equals, 1);
    std::string error;
    EXPECT_FALSE(c.compile(error));
    EXPECT_EQ(error, "/layers/0/transitions/0/conditions/0/op: \"==\" does not apply to the float parameter \"Speed\" "
                     "(transition Idle -> Walk)");
    // Changing the mode in place and compiling the same object again must succeed, so a failed
    // compile() does not spoil the controller.
    base.transitions[0].conditions[0].mode = ConditionMode::Greater;
    EXPECT_TRUE(c.compile(error)) << error;
}

} // namespace
