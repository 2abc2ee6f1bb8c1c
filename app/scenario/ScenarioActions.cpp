/*
 * Defines the words of a scenario script as two constant tables, one of actions and one of checks,
 * with the functions behind each row. A parse function turns operands into a step or check, and
 * reports bad input by returning false with an error text. The run or observe function later reads
 * the same words by position, so the two sides must agree on what each index holds. Objects,
 * components and fields are looked up by name when a step runs, not when it is parsed, so a script
 * may name things that do not exist yet. State that lasts between steps lives in the engine and in
 * the ScenarioRunner, not here.
 */
#include "app/scenario/ScenarioActions.h"

#include "app/scenario/ScenarioAim.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioWords.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <sstream>

namespace app {

namespace {

using Step = ScenarioStep;
using Words = std::vector<std::string>;

// --- The game as a script names it -------------------------------------------------------------

// An object by name (an active one is preferred), or by a path "Parent/Child/Leaf" that starts at
// any object of that name (scenes are built from templates, so "Canvas" need not be a root).
engine::GameObject* findObject(const std::string& name) {
    const std::size_t slash = name.find('/');
    // Without a slash, find gives npos and substr(0, npos) is the whole name, so plain names and
    // paths share the loop below.
    const std::string head = name.substr(0, slash);
    engine::GameObject* inactiveMatch = nullptr;
    for (const auto& o : engine::Engine::current().world().objects()) {
        if (o->destroyed() || o->name() != head) continue;
        // For a path, an object of the right name that lacks the rest of it does not end the
        // search: "Canvas/Menu" tries each live "Canvas" in turn. Active state plays no part here;
        // the first one where the path leads somewhere wins.
        if (slash != std::string::npos) {
            if (engine::Transform* t = o->transform().find(name.substr(slash + 1))) return &t->gameObject();
        } else if (o->activeInHierarchy()) {
            return o.get();
        } else if (!inactiveMatch) {
            // Only the first inactive object is remembered, and the loop goes on because an active
            // one of the same name may still come.
            inactiveMatch = o.get();
        }
    }
    // For a path this is null, since only the plain-name branch sets it.
    return inactiveMatch;
}

// The inner loop climbs from the component's own type to its bases, so a script may name a base
// class. The first component in the object's order that fits is returned, or null.
engine::Component* findComponent(engine::GameObject& go, const std::string& type) {
    for (const auto& c : go.components())
        for (const engine::TypeInfo* t = c->typeInfo(); t; t = t->baseType())
            if (t->name == type) return c.get();
    return nullptr;
}

// The object and component a step names, or why they cannot be found.
struct Target {
    engine::GameObject* object = nullptr;
    engine::Component* component = nullptr;
    // Empty unless the search failed; callers pass it on as the message when component is null.
    std::string missing;
};

// Each failing return fills missing and then hands back t through the comma operator. A null
// componentType asks for the object alone, and component then stays null without counting as
// missing.
Target findTarget(const std::string& objectName, const std::string* componentType = nullptr) {
    Target t;
    t.object = findObject(objectName);
    if (!t.object) return t.missing = "no object named '" + objectName + "'", t;
    if (!componentType) return t;
    t.component = findComponent(*t.object, *componentType);
    if (!t.component) t.missing = "object '" + objectName + "' has no component " + *componentType;
    return t;
}

// A reflected field of a component, wherever in its class chain it is declared.
struct FieldAt {
    const engine::FieldType* type = nullptr;
    // Points into the live component, so it must not be kept beyond the check that looked it up.
    void* address = nullptr;
};

// The search runs from the most derived type upwards, so a field that hides one of the same name
// in a base is the one found. self gives the address of the part of the object that belongs to
// type t, which the field's own address is then taken from.
std::optional<FieldAt> findField(engine::Component& c, const std::string& name) {
    for (const engine::TypeInfo* t = c.typeInfo(); t; t = t->baseType())
        for (const engine::FieldInfo& f : t->fields)
            if (f.name == name) return FieldAt{f.type, f.address(t->self(&c))};
    return std::nullopt;
}

// The g format keeps six significant digits and drops trailing zeros: 2.50 becomes "2.5" and
// 1234567 becomes "1.23457e+06".
std::string number(double v) { return fmt::format("{:g}", v); }

// The numbers of a field, for comparing: one for scalars and enumerations, one per component of a
// vector, the element count of a list. Empty for kinds compared as text.
std::vector<double> numbersOf(const FieldAt& f) {
    using K = engine::FieldKind;
    switch (f.type->kind) {
    case K::Int:
    case K::Enum:
        // Enumerations are read as int, so their storage has to be int-sized.
        return {static_cast<double>(*static_cast<int*>(f.address))};
    case K::UInt:
        return {static_cast<double>(*static_cast<unsigned*>(f.address))};
    case K::Float:
        return {static_cast<double>(*static_cast<float*>(f.address))};
    case K::Vec2: {
        const auto& v = *static_cast<engine::Vec2*>(f.address);
        return {v.x, v.y};
    }
    case K::Vec3: {
        const auto& v = *static_cast<engine::Vec3*>(f.address);
        return {v.x, v.y, v.z};
    }
    case K::Vec4: {
        const auto& v = *static_cast<engine::Vec4*>(f.address);
        return {v.x, v.y, v.z, v.w};
    }
    case K::List:
        // A list counts as one number, its length, so expecting 3 of a list field means three
        // elements whatever they hold.
        return {static_cast<double>(f.type->size(f.address))};
    default:
        // The empty result tells fieldMatches to compare as text, and tells textOf that it has no
        // numbers to write.
        return {};
    }
}

// The field's value as a script would write it; nullopt for kinds a script cannot compare.
std::optional<std::string> textOf(const FieldAt& f) {
    using K = engine::FieldKind;
    switch (f.type->kind) {
    case K::Bool:
        return *static_cast<bool*>(f.address) ? "true" : "false";
    case K::String:
        return *static_cast<std::string*>(f.address);
    case K::Enum: {
        const int v = *static_cast<int*>(f.address);
        if (const engine::EnumInfo* e = engine::FieldTypes::instance().findEnum(f.type->type))
            for (const auto& [name, value] : e->values)
                if (value == v) return name;
        // A value that matches no named entry, or an enumeration that is not registered, is
        // written as its number.
        return std::to_string(v);
    }
    case K::ObjectRef: {
        const engine::GameObject* go = static_cast<engine::Ref<engine::GameObject>*>(f.address)->get();
        // An unset reference reads as the word null, which is also what a script writes to expect
        // one. Set references compare by the name of the object.
        return go ? go->name() : "null";
    }
    case K::ComponentRef: {
        const engine::Component* c = f.type->getComponent(f.address);
        return c ? c->gameObject().name() : "null";
    }
    case K::Template: {
        const std::string& path = static_cast<engine::TemplateRef*>(f.address)->path;
        return path.empty() ? "null" : path;
    }
    case K::Asset: {
        const std::string& path = *f.type->assetPath(f.address);
        return path.empty() ? "null" : path;
    }
    default: {
        // The remaining numeric kinds are joined with commas and no spaces, so a vector of 1, 2.5
        // and 3 gives "1,2.5,3", the form numbersIn reads back.
        const std::vector<double> n = numbersOf(f);
        if (n.empty()) return std::nullopt;
        std::string out;
        for (double v : n) out += (out.empty() ? "" : ",") + number(v);
        return out;
    }
    }
}

// "1,2.5,3" or "4": the numbers an expectation gives.
std::optional<std::vector<double>> numbersIn(const std::string& text) {
    std::vector<double> out;
    std::stringstream in(text);
    std::string part;
    // One part that is not a number rejects the whole text, which sends the comparison to text
    // instead. A comma at the very end adds no part, so "4," reads as the single number 4.
    while (std::getline(in, part, ',')) {
        double d = 0;
        if (!toDouble(part, d)) return std::nullopt;
        out.push_back(d);
    }
    // Empty text gives no parts at all, and must not pass for a list of zero numbers.
    if (out.empty()) return std::nullopt;
    return out;
}

// Compares as numbers only when both sides have them. An enumeration can so be expected as "2" or
// by its name, while a string field has no numbers and must match exactly: "1.0" is not "1".
bool fieldMatches(const FieldAt& f, const std::string& want, double tolerance) {
    const std::vector<double> have = numbersOf(f);
    if (auto wanted = numbersIn(want); wanted && !have.empty()) {
        // The counts must agree, so "1,2" never matches a vector of three; a missing component is
        // not taken as zero.
        if (wanted->size() != have.size()) return false;
        // The test is written as not-within rather than beyond, because a NaN fails every
        // comparison: this way a NaN in the field is a mismatch.
        for (std::size_t i = 0; i < have.size(); ++i)
            if (!(std::abs(have[i] - (*wanted)[i]) <= tolerance)) return false;
        return true;
    }
    return textOf(f) == want; // enumerations by name, and everything compared as text
}

// --- Operands ----------------------------------------------------------------------------------

bool need(const Words& operands, std::size_t count, const char* grammar, std::string& error) {
    // The count must be exact, so surplus words are an error just as missing ones are.
    if (operands.size() == count) return true;
    error = std::string("expected: ") + grammar;
    return false;
}

Words unquoted(const Words& operands) {
    Words out;
    for (const auto& w : operands) out.push_back(unquote(w));
    return out;
}

// "int|float|string KEY VALUE": the value must be one the profile can hold.
bool parsePrefOperands(const Words& operands, const char* grammar, std::string& type, Words& words, engine::Value& value,
                       std::string& error) {
    // Shared by the pref action and the pref check. The type word decides which alternative value
    // holds, and runPref and observePref later choose the profile call by that alternative alone.
    if (!need(operands, 3, grammar, error)) return false;
    type = operands[0];
    int i = 0;
    float f = 0;
    if (type == "int") {
        if (!toInt(operands[2], i)) return error = "expected a whole number (32 bits)", false;
        value = i;
    } else if (type == "float") {
        if (!toFloat(operands[2], f)) return error = "expected a number within float range", false;
        value = f;
    } else if (type == "string") {
        value = unquote(operands[2]);
    } else {
        return error = "a profile value is int, float or string", false;
    }
    // Leaves the key at index 0 and the value as written at index 1. The typed value is used for
    // the work, the written one for messages.
    words = unquoted({operands[1], operands[2]});
    return true;
}

// A time scale within float range and not negative.
bool parseTimeScale(const std::string& word, engine::Value& out, std::string& error) {
    // Zero is allowed. The result is stored as a float, which the std::get<float> calls in
    // runSetTimeScale and observeTimeScale depend on.
    float v = 0;
    if (!toFloat(word, v) || v < 0) return error = "a time scale is a number, 0 or more, within float range", false;
    out = v;
    return true;
}

// --- Checks ------------------------------------------------------------------------------------

Observation holds() { return {true, {}}; }
// The text completes a sentence in the failure message, after "; found ", so it is worded as what
// the game shows.
Observation found(std::string what) { return {false, std::move(what)}; }

bool parseObjectCheck(Words& operands, ScenarioCheck& check, std::string& error) {
    if (!need(operands, 1, "active|inactive OBJECT", error)) return false;
    check.words = unquoted(operands);
    return true;
}

// A missing object satisfies neither active nor inactive. Since findObject prefers an active
// match, inactive holds for a plain name only when no live object of that name is active.
Observation observeActive(const ScenarioCheck& check, bool wantActive) {
    engine::GameObject* go = findObject(check.words[0]);
    if (!go) return found("no object named '" + check.words[0] + "'");
    if (go->activeInHierarchy() == wantActive) return holds();
    return found(go->activeInHierarchy() ? "active" : "inactive");
}

bool parseText(Words& operands, ScenarioCheck& check, std::string& error) {
    if (!need(operands, 2, "text OBJECT \"TEXT\"", error)) return false;
    check.words = unquoted(operands);
    return true;
}

Observation observeText(const ScenarioCheck& check, const ScenarioRunner&) {
    engine::GameObject* go = findObject(check.words[0]);
    if (!go) return found("no object named '" + check.words[0] + "'");
    auto* text = go->getComponent<engine::Text>();
    // The object's own text comes first, and only without one is a child's text used. A script can
    // thus name a button and check its label.
    if (!text) text = go->getComponentInChildren<engine::Text>(true);
    if (!text) return found("object '" + check.words[0] + "' has no text");
    if (text->text == check.words[1]) return holds();
    return found("\"" + text->text + "\"");
}

bool parsePrefCheck(Words& operands, ScenarioCheck& check, std::string& error) {
    std::string type;
    if (!parsePrefOperands(operands, "expect pref int|float|string KEY VALUE", type, check.words, check.expected, error))
        return false;
    // Puts the type in front, which moves the key to index 1, where observePref reads it. The
    // message then reads like the script, as in "expected pref int Coins 5".
    check.words.insert(check.words.begin(), type);
    return true;
}

Observation observePref(const ScenarioCheck& check, const ScenarioRunner&) {
    auto& prefs = engine::Engine::current().prefs();
    const std::string& key = check.words[1];
    if (const int* i = std::get_if<int>(&check.expected)) {
        const int v = prefs.getInt(key);
        return v == *i ? holds() : found(std::to_string(v));
    }
    if (const float* f = std::get_if<float>(&check.expected)) {
        const float v = prefs.getFloat(key);
        // The tolerance grows with the expected value but never drops below 1e-5: expecting 1000
        // allows about 0.01 either way, expecting 0.5 allows 0.00001.
        if (std::abs(v - *f) <= 1e-5f * std::max(1.0f, std::abs(*f))) return holds();
        return found(number(v));
    }
    const std::string v = prefs.getString(key);
    return v == std::get<std::string>(check.expected) ? holds() : found("\"" + v + "\"");
}

bool parseTimeScaleCheck(Words& operands, ScenarioCheck& check, std::string& error) {
    if (!need(operands, 1, "expect timescale VALUE", error)) return false;
    check.words = operands;
    return parseTimeScale(operands[0], check.expected, error);
}

// Close enough to tell 1e-7 from 0, and from 2e-7.
Observation observeTimeScale(const ScenarioCheck& check, const ScenarioRunner&) {
    const float want = std::get<float>(check.expected);
    const float have = engine::Engine::current().time().timeScale;
    // Relative to the expected scale, with a tiny floor so that 0 can be matched. Expecting 1
    // allows 0.0001, expecting 1e-7 allows 1e-11, and expecting 0 allows 1e-12.
    if (std::abs(have - want) <= std::max(1e-12f, 1e-4f * want)) return holds();
    return found(number(have));
}

bool parseScene(Words& operands, ScenarioCheck& check, std::string& error) {
    if (!need(operands, 1, "expect scene NAME", error)) return false;
    check.words = unquoted(operands);
    return true;
}

Observation observeScene(const ScenarioCheck& check, const ScenarioRunner&) {
    const std::string& name = engine::Engine::current().scenes().activeScene().name;
    return name == check.words[0] ? holds() : found(name);
}

// field OBJECT COMPONENT FIELD VALUE [within TOLERANCE]
bool parseField(Words& operands, ScenarioCheck& check, std::string& error) {
    const char* grammar = "expect field OBJECT COMPONENT FIELD VALUE [within TOLERANCE]";
    // The tail is recognised only with exactly six operands and "within" in fifth place. Any other
    // shape keeps its full length and fails the count of four below.
    if (operands.size() == 6 && operands[4] == "within") {
        double tolerance = 0;
        if (!toDouble(operands[5], tolerance) || tolerance < 0) return error = "a tolerance is a number, 0 or more", false;
        check.tolerance = tolerance;
        // Drops the tail so the words are the same four with or without a tolerance;
        // describeExpectation adds the tolerance back from check.tolerance.
        operands.resize(4);
    }
    if (!need(operands, 4, grammar, error)) return false;
    check.words = unquoted(operands);
    return true;
}

Observation observeField(const ScenarioCheck& check, const ScenarioRunner&) {
    const Words& w = check.words;
    // Anything that cannot be found is an observation that does not hold, not a hard error, so
    // wait until goes on waiting for an object that has yet to appear.
    Target t = findTarget(w[0], &w[1]);
    if (!t.component) return found(t.missing);
    const auto field = findField(*t.component, w[2]);
    if (!field) return found(w[1] + " has no field " + w[2]);
    // The text is fetched before comparing, because it both rules out kinds a script cannot
    // compare and serves as the found value in the message.
    const auto text = textOf(*field);
    if (!text)
        return found("a " + std::string(engine::fieldKindName(field->type->kind)) + " field, which a script cannot compare");
    if (fieldMatches(*field, w[3], check.tolerance)) return holds();
    return found(*text);
}

bool parseLog(Words& operands, ScenarioCheck& check, std::string& error) {
    if (!need(operands, 1, "expect log \"TEXT\"", error)) return false;
    check.words = unquoted(operands);
    return true;
}

// Gives a running count rather than a yes or no; observeNow and runExpect decide what number is
// wanted.
std::size_t logLines(const ScenarioCheck& check, const ScenarioRunner& runner) { return runner.logLinesWith(check.words[0]); }

bool parseSound(Words& operands, ScenarioCheck& check, std::string& error) {
    if (!need(operands, 1, "expect sound CLIP", error)) return false;
    check.words = unquoted(operands);
    return true;
}

std::size_t soundsPlayed(const ScenarioCheck& check, const ScenarioRunner& runner) { return runner.soundsPlayed(check.words[0]); }

// Each row sets exactly one of its last two functions: observe for a state, occurrences for an
// event. observeNow and runExpect test observe and otherwise call occurrences without a check, so
// a new row must keep to this.
const ScenarioCheckKind kChecks[] = {
    {"active", "active OBJECT", parseObjectCheck,
     [](const ScenarioCheck& c, const ScenarioRunner&) { return observeActive(c, true); }, nullptr},
    {"inactive", "inactive OBJECT", parseObjectCheck,
     [](const ScenarioCheck& c, const ScenarioRunner&) { return observeActive(c, false); }, nullptr},
    {"text", "text OBJECT \"TEXT\"", parseText, observeText, nullptr},
    {"pref", "pref int|float|string KEY VALUE", parsePrefCheck, observePref, nullptr},
    {"timescale", "timescale VALUE", parseTimeScaleCheck, observeTimeScale, nullptr},
    {"scene", "scene NAME", parseScene, observeScene, nullptr},
    {"field", "field OBJECT COMPONENT FIELD VALUE [within TOLERANCE]", parseField, observeField, nullptr},
    {"log", "log \"TEXT\"", parseLog, nullptr, logLines},
    {"sound", "sound CLIP", parseSound, nullptr, soundsPlayed},
};

// "CHECK ..." after expect [never|count] or wait until.
bool parseCheck(Words& operands, ScenarioCheck& check, std::string& error) {
    if (operands.empty()) return error = "missing check (one of " + checkNames() + ")", false;
    check.kind = findCheck(operands[0]);
    if (!check.kind) return error = "unknown check '" + operands[0] + "' (" + checkNames() + ")", false;
    // The name is removed because the check's own parse function counts only the words after it.
    operands.erase(operands.begin());
    return check.kind->parse(operands, check, error);
}

// Whether the check holds now; for an event check, whether it has happened.
Observation observeNow(const ScenarioCheck& check, const ScenarioRunner& runner) {
    // An event that has happened keeps holding, since its count covers everything so far; it need
    // not fall in the current frame.
    if (check.kind->observe) return check.kind->observe(check, runner);
    const std::size_t n = check.kind->occurrences(check, runner);
    return n > 0 ? holds() : found("none so far");
}

// --- Actions -----------------------------------------------------------------------------------

bool parseName(Words& operands, Step& step, std::string& error) {
    // Serves press, hold and release alike, which is why the grammar in the message names all
    // three.
    if (!need(operands, 1, "press|hold|release NAME", error)) return false;
    step.words = unquoted(operands);
    return true;
}

// Key names ("Q", "LeftShift") are keys; anything else is a virtual button ("Fire1").
void setDown(const std::string& name, bool down) {
    if (const auto key = engine::keyCodeFromName(name))
        down ? engine::Input::pressKey(*key) : engine::Input::releaseKey(*key);
    else
        down ? engine::Input::pressButton(name) : engine::Input::releaseButton(name);
}

StepOutcome runPress(const Step& step, ScenarioRunner&) {
    // A press released before the frame still counts as down for that one frame.
    setDown(step.words[0], true);
    setDown(step.words[0], false);
    return StepOutcome::done();
}

// Leaves the input down for the following steps. A release step of the same name ends it, and so
// does a press step, because that finishes by releasing.
StepOutcome runHold(const Step& step, ScenarioRunner&) {
    setDown(step.words[0], true);
    return StepOutcome::done();
}

StepOutcome runRelease(const Step& step, ScenarioRunner&) {
    setDown(step.words[0], false);
    return StepOutcome::done();
}

bool parseAxis(Words& operands, Step& step, std::string& error) {
    if (!need(operands, 2, "axis NAME VALUE", error)) return false;
    float v = 0;
    if (!toFloat(operands[1], v)) return error = "an axis value is a number within float range", false;
    // Only the name goes into words; the number travels as a float in step.argument, where runAxis
    // expects it.
    step.words = unquoted({operands[0]});
    step.argument = v;
    return true;
}

StepOutcome runAxis(const Step& step, ScenarioRunner&) {
    engine::Input::setAxis(step.words[0], std::get<float>(step.argument));
    return StepOutcome::done();
}

// Used when a call is given the wrong kind of argument. Numbers are shown with their value, other
// kinds by the name of the kind only.
std::string describe(const engine::Value& v) {
    switch (engine::argKindOf(v)) {
    case engine::ArgKind::Int:
        return "int " + std::to_string(std::get<int>(v));
    case engine::ArgKind::Float:
        return "float " + number(std::get<float>(v));
    case engine::ArgKind::None:
        return "no argument";
    default:
        return engine::argKindName(engine::argKindOf(v));
    }
}

bool parseCall(Words& operands, Step& step, std::string& error) {
    if (operands.size() != 3 && operands.size() != 4)
        return error = "expected: call OBJECT COMPONENT OPERATION [ARGUMENT]", false;
    // The argument must be read before the resize below cuts it off. With three operands
    // step.argument is left as it was.
    if (operands.size() == 4 && !parseArgument(operands[3], step.argument, error)) return false;
    operands.resize(3);
    step.words = unquoted(operands);
    return true;
}

StepOutcome runCall(const Step& step, ScenarioRunner&) {
    const Words& w = step.words;
    Target t = findTarget(w[0], &w[1]);
    if (!t.component) return StepOutcome::failed(t.missing);
    // Operations are looked up on the component's actual type, even when the script named it by a
    // base class.
    const engine::OperationInfo* op = t.component->typeInfo()->findOperation(w[2]);
    if (!op) return StepOutcome::failed(w[1] + " has no operation " + w[2]);
    engine::Value arg = step.argument;
    // An object argument is carried as a name and resolved here, so it means the object found at
    // the moment of the call. The copy in arg is changed, never the step.
    if (const std::string name = objectArgument(arg); !name.empty()) {
        engine::GameObject* target = findObject(name);
        if (!target) return StepOutcome::failed("no object named '" + name + "' for the argument");
        arg = engine::Ref<engine::Object>(target);
    }
    // The kinds must be equal, as nothing is converted: an operation that takes a float refuses an
    // int. This check comes before the call so that a wrong argument ends as a failed step.
    if (engine::argKindOf(arg) != op->arg)
        return StepOutcome::failed(w[1] + "." + w[2] + " takes " + engine::argKindName(op->arg) + ", the step gives " +
                                   describe(arg));
    op->call(*t.component, arg);
    return StepOutcome::done();
}

bool parsePref(Words& operands, Step& step, std::string& error) {
    return parsePrefOperands(operands, "pref int|float|string KEY VALUE", step.prefType, step.words, step.argument, error);
}

StepOutcome runPref(const Step& step, ScenarioRunner&) {
    auto& prefs = engine::Engine::current().prefs();
    // The alternative held by the argument, set in parsePrefOperands, picks the setter. The last
    // branch relies on there being only int, float or string.
    if (const int* i = std::get_if<int>(&step.argument))
        prefs.setInt(step.words[0], *i);
    else if (const float* f = std::get_if<float>(&step.argument))
        prefs.setFloat(step.words[0], *f);
    else
        prefs.setString(step.words[0], std::get<std::string>(step.argument));
    return StepOutcome::done();
}

bool parseSetTimeScale(Words& operands, Step& step, std::string& error) {
    if (!need(operands, 1, "timescale VALUE", error)) return false;
    return parseTimeScale(operands[0], step.argument, error);
}

StepOutcome runSetTimeScale(const Step& step, ScenarioRunner&) {
    engine::Time::scale().setBase(std::get<float>(step.argument));
    return StepOutcome::done();
}

// For actions without operands. The message takes the grammar from the step's action, so
// step.action must be set before parse is called.
bool parseNothing(Words& operands, Step& step, std::string& error) {
    if (operands.empty()) return true;
    error = std::string("expected: ") + step.action->grammar;
    return false;
}

// Sets the runner's flag and the application's pause together; runForeground undoes both, and the
// two functions must stay mirror images.
StepOutcome runBackground(const Step&, ScenarioRunner& runner) {
    runner.setBackgrounded(true);
    engine::Application::setPaused(true);
    return StepOutcome::done();
}

StepOutcome runForeground(const Step&, ScenarioRunner& runner) {
    runner.setBackgrounded(false);
    engine::Application::setPaused(false);
    return StepOutcome::done();
}

// Only asks the runner to quit; the step itself counts as done at once.
StepOutcome runQuit(const Step&, ScenarioRunner& runner) {
    runner.requestQuit();
    return StepOutcome::done();
}

// expect CHECK | expect never CHECK | expect count CHECK N
bool parseExpect(Words& operands, Step& step, std::string& error) {
    if (!operands.empty() && operands[0] == "never") {
        step.over = Step::Over::Never;
        operands.erase(operands.begin());
    } else if (!operands.empty() && operands[0] == "count") {
        step.over = Step::Over::Count;
        operands.erase(operands.begin());
        // The number is taken off the end before the check is parsed. For count log "Saved" 2,
        // step.count becomes 2 and parseCheck sees only log "Saved".
        if (operands.empty() || !toCount(operands.back(), step.count))
            return error = "expected: expect count CHECK N (N, 0 or more, last)", false;
        operands.pop_back();
    }
    return parseCheck(operands, step.check, error);
}

std::string times(long long n) { return n == 1 ? "once" : std::to_string(n) + " times"; }

// A plain expect looks at the present moment, while never and count compare how often the check
// has come true so far. All of them settle at once; this function never returns a waiting outcome.
StepOutcome runExpect(const Step& step, ScenarioRunner& runner) {
    const ScenarioCheck& check = step.check;
    if (step.over == Step::Over::Now) {
        const Observation o = observeNow(check, runner);
        return o.holds ? StepOutcome::done() : StepOutcome::failed(describeExpectation(check) + "; found " + o.found);
    }
    long long happened = 0;
    std::string when;
    // A state keeps no history of its own, so its number comes from the runner's watch on this
    // step. Events bring their own count, and then no first frame is reported.
    if (check.kind->observe) {
        const ScenarioRunner::Watch& w = runner.watch(step);
        happened = w.began;
        if (happened > 0) when = fmt::format(", first at frame {} ({:.2f} s of game time)", w.firstFrame, w.firstGameTime);
    } else {
        happened = static_cast<long long>(check.kind->occurrences(check, runner));
    }
    // Never is simply a count of zero, so both forms share the comparison below.
    const long long wanted = step.over == Step::Over::Never ? 0 : step.count;
    if (happened == wanted) return StepOutcome::done();
    const std::string expected = describeExpectation(check);
    // Cuts the leading "expected " so the phrase can be rebuilt around never or a count, as in
    // "expected never active Door so far; found it once".
    const std::string what = expected.substr(expected.find(' ') + 1);
    return StepOutcome::failed("expected " + (step.over == Step::Over::Never ? "never " + what : what + " " + times(wanted)) +
                               " so far; found it " + times(happened) + when);
}

// wait until CHECK [timeout SECONDS]
bool parseWait(Words& operands, Step& step, std::string& error) {
    if (operands.empty() || operands[0] != "until") return error = "expected: wait until CHECK [timeout SECONDS]", false;
    operands.erase(operands.begin());
    step.over = Step::Over::Until;
    // The timeout is looked for from the end, and the size test keeps the unsigned subtraction
    // from wrapping. For active Door timeout 5 the word at index 2 matches, step.timeout becomes
    // 5, and active Door is left for parseCheck.
    if (operands.size() >= 2 && operands[operands.size() - 2] == "timeout") {
        if (!toDouble(operands.back(), step.timeout) || step.timeout < 0)
            return error = "a timeout is a number of seconds, 0 or more", false;
        operands.resize(operands.size() - 2);
    }
    return parseCheck(operands, step.check, error);
}

StepOutcome runWait(const Step& step, ScenarioRunner& runner) {
    // The check is looked at before the clock, so even a timeout of 0 gets one look and a check
    // that holds on the last frame still succeeds.
    const Observation o = observeNow(step.check, runner);
    if (o.holds) return StepOutcome::done();
    // The small slack absorbs rounding in the summed time: with a timeout of 5, a wait of
    // 4.9999999999 s counts as over instead of costing another frame.
    if (runner.waitedSeconds() < step.timeout - 1e-9) return StepOutcome::waiting();
    return StepOutcome::failed(
        fmt::format("waited {} s of real time: {}; found {}", number(step.timeout), describeExpectation(step.check), o.found));
}

// The order of the rows is the order in which actionNames lists them. The grammar text is shown to
// script writers by parseNothing, so it should change together with the parse function beside it.
const ScenarioAction kActions[] = {
    {"press", "press NAME", parseName, runPress},
    {"hold", "hold NAME", parseName, runHold},
    {"release", "release NAME", parseName, runRelease},
    {"axis", "axis NAME VALUE", parseAxis, runAxis},
    {"aim", "aim CHARACTER [body] [timeout SECONDS]", parseAim, runAim},
    {"call", "call OBJECT COMPONENT OPERATION [ARGUMENT]", parseCall, runCall},
    {"pref", "pref int|float|string KEY VALUE", parsePref, runPref},
    {"timescale", "timescale VALUE", parseSetTimeScale, runSetTimeScale},
    {"background", "background", parseNothing, runBackground},
    {"foreground", "foreground", parseNothing, runForeground},
    {"expect", "expect [never | count] CHECK ... [N]", parseExpect, runExpect},
    {"wait", "wait until CHECK [timeout SECONDS]", parseWait, runWait},
    {"quit", "quit", parseNothing, runQuit},
};

// Works for both tables because their rows each have a name, and takes the length from the array
// itself, so a new row is listed without further change.
template <class Row, std::size_t N> std::string names(const Row (&rows)[N]) {
    std::string out;
    for (const Row& r : rows) out += (out.empty() ? "" : ", ") + std::string(r.name);
    return out;
}

} // namespace

// Matches the whole name, case included, and returns null for an unknown one. The pointer leads
// into a constant table and stays valid while the program runs.
const ScenarioAction* findAction(std::string_view name) {
    for (const ScenarioAction& a : kActions)
        if (name == a.name) return &a;
    return nullptr;
}

std::string actionNames() { return names(kActions); }

// parseCheck keeps the returned pointer in check.kind, which the table's static lifetime allows.
const ScenarioCheckKind* findCheck(std::string_view name) {
    for (const ScenarioCheckKind& c : kChecks)
        if (name == c.name) return &c;
    return nullptr;
}

std::string checkNames() { return names(kChecks); }

// The result must begin with "expected " followed by the check's name, because runExpect cuts the
// text at its first space.
std::string describeExpectation(const ScenarioCheck& check) {
    std::string out = std::string("expected ") + check.kind->name;
    // Words that are empty or contain a space are put in quotes, so they can be told apart in the
    // message: Main Menu is shown as "Main Menu", Door stays bare.
    for (const auto& w : check.words) out += " " + (w.find(' ') == std::string::npos && !w.empty() ? w : "\"" + w + "\"");
    // A tolerance of zero is left out, so an explicit "within 0" reads the same as none.
    if (check.tolerance > 0) out += " within " + number(check.tolerance);
    return out;
}

} // namespace app
