/*
 * Turns a text script into timed steps and plays them against the running engine. parseScenario()
 * passes each line through parseLine(), which splits it into words and checks them, and
 * loadScenarioFile() hands over a scenario only when no line had an error. ScenarioRunner then
 * walks the steps in file order: runDue() runs those at the front that are due and returns a text
 * at the first failure. A step waits for the ones before it even when its own time has passed.
 * run() indexes and converts words without checking their number, relying on what parseLine() let
 * through.
 */
#include "app/headless/Scenario.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace app {

namespace {

using Step = ScenarioStep;

// Splits a line into words; double quotes group words ("a b"), \" and \\ escape inside them, and
// # outside quotes starts a comment. Quoted words keep a leading '"' marker so "3" stays a string.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    // Fails only on an unclosed quote, and out may then already hold the words before it.
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // Seen only where a word would start, so a#b is one word and not a comment.
            break;
        } else if (c == '"') {
            std::string word = "\"";
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // Whatever follows a backslash is taken as it stands, so \n gives the letter n and
                // not a line break.
                if (d == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word += d;
                }
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
            // Empty quotes still add a word, the marker alone, so an empty text counts as an
            // operand. A closing quote also ends the word without a space after it: "a"b is two
            // words.
            out.push_back(word);
        } else {
            std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            out.push_back(line.substr(start, i - start));
        }
    }
    return true;
}

bool isQuoted(const std::string& w) { return !w.empty() && w[0] == '"'; }
std::string unquote(const std::string& w) { return isQuoted(w) ? w.substr(1) : w; }

// The number must use up the whole word, so 1.5x is refused. Infinity and NaN are refused as well,
// whether written out or reached by overflow, as in 1e400.
bool toDouble(const std::string& w, double& out) {
    if (w.empty() || isQuoted(w)) return false;
    char* end = nullptr;
    out = std::strtod(w.c_str(), &end);
    return end == w.c_str() + w.size() && std::isfinite(out);
}

// Refuses a leading plus sign, trailing characters and values beyond 64 bits. Callers that need 32
// bits check that range themselves.
bool toInt(const std::string& w, long long& out) {
    if (w.empty() || isQuoted(w)) return false;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && p == w.data() + w.size();
}

// A call argument: int:3, float:1.5, bool:true, string:"x", object:Name, or bare 3, 1.5, true, "x".
bool parseArgument(const std::string& w, engine::Value& out, std::string& error) {
    std::string kind, text = w;
    // A quoted word is not searched for a kind, so "int:3" in quotes remains text.
    if (!isQuoted(w)) {
        if (auto colon = w.find(':'); colon != std::string::npos) {
            kind = w.substr(0, colon);
            text = w.substr(colon + 1);
        }
    }
    long long i = 0;
    double d = 0;
    // Whole numbers are tried before floats because 3 would pass as either: bare 3 is an int, 3.0
    // a float.
    if (kind == "int" || (kind.empty() && toInt(text, i))) {
        // A bare 3000000000 also ends here with an error; having been read as a whole number, it
        // does not fall through to float.
        if (!toInt(text, i) || i < INT32_MIN || i > INT32_MAX) return error = "expected a whole number in " + w, false;
        out = static_cast<int>(i);
    } else if (kind == "float" || (kind.empty() && toDouble(text, d))) {
        if (!toDouble(text, d)) return error = "expected a number in " + w, false;
        out = static_cast<float>(d);
    } else if (kind == "bool" || (kind.empty() && (text == "true" || text == "false"))) {
        if (text != "true" && text != "false") return error = "expected true or false in " + w, false;
        out = text == "true";
    } else if (kind == "string" || (kind.empty() && isQuoted(text))) {
        out = unquote(text);
    } else if (kind == "object") {
        // The leading control character sets this apart from ordinary text. run() tests for the
        // same prefix and cuts off its 8 characters, so the two places must agree.
        out = std::string("\x01object:") + text; // resolved when the step runs
    } else {
        return error = "cannot read argument " + w + " (use int:, float:, bool:, string: or object:)", false;
    }
    return true;
}

// Used for messages only. A new action needs a branch in parseLine() and a case in run() as well.
const char* kActions = "press, hold, release, axis, call, pref, expect, quit";

// Has three outcomes: true with a filled step, false with an error, and false with an empty error
// for a line that is blank or only a comment. On false the step may be partly filled and is to be
// dropped.
bool parseLine(const std::string& line, int number, Step& step, std::string& error) {
    std::vector<std::string> w;
    if (!tokenize(line, w, error)) return false;
    if (w.empty()) return false;
    step.line = number;
    step.source = line;
    // Index of the first word after the timing part, set by each branch below: 2 for "at 5", 3 for
    // "at real 5".
    std::size_t i = 0;
    double t = 0;
    long long n = 0;
    // A bare "at real" is too short for this branch and falls to the next, where "real" fails as a
    // number and is reported.
    if (w[0] == "at" && w.size() > 2 && w[1] == "real") {
        if (!toDouble(w[2], t) || t < 0) return error = "expected seconds after 'at real'", false;
        step.when = Step::When::RealTime, step.at = t, i = 3;
    } else if (w[0] == "at") {
        if (w.size() < 2 || !toDouble(w[1], t) || t < 0) return error = "expected seconds of game time after 'at'", false;
        step.when = Step::When::GameTime, step.at = t, i = 2;
    } else if (w[0] == "frame") {
        if (w.size() < 2 || !toInt(w[1], n) || n < 0) return error = "expected a frame number after 'frame'", false;
        step.when = Step::When::Frame, step.at = static_cast<double>(n), i = 2;
    } else if (w[0] == "after") {
        if (w.size() < 3 || !toInt(w[1], n) || n < 0 || (w[2] != "frames" && w[2] != "frame"))
            return error = "expected 'after N frames'", false;
        step.when = Step::When::AfterFrames, step.at = static_cast<double>(n), i = 3;
    } else {
        return error = "a step starts with 'at SECONDS', 'at real SECONDS', 'frame N' or 'after N frames'", false;
    }
    if (i >= w.size()) return error = std::string("missing action (one of ") + kActions + ")", false;
    const std::string action = w[i++];
    // The operands alone; the branches below check how many there are and reshape them into the
    // order run() expects.
    std::vector<std::string> rest(w.begin() + static_cast<long>(i), w.end());
    // Sets the error itself when the count is wrong, so callers just return false.
    auto need = [&](std::size_t count, const char* form) {
        if (rest.size() != count) error = std::string("expected: ") + form;
        return rest.size() == count;
    };
    using A = Step::Action;
    if (action == "press" || action == "hold" || action == "release") {
        if (!need(1, "press|hold|release NAME")) return false;
        step.action = action == "press" ? A::Press : action == "hold" ? A::Hold : A::Release;
    } else if (action == "axis") {
        double v = 0;
        if (!need(2, "axis NAME VALUE")) return false;
        if (!toDouble(rest[1], v)) return error = "axis value must be a number", false;
        step.action = A::Axis;
        // Stored as a float because run() takes it out with std::get<float>, which throws if the
        // value holds another type.
        step.argument = static_cast<float>(v);
    } else if (action == "call") {
        if (rest.size() != 3 && rest.size() != 4) return error = "expected: call OBJECT COMPONENT OPERATION [ARGUMENT]", false;
        step.action = A::Call;
        // The fourth word is kept as a typed value, and resize() then leaves just object,
        // component and operation. With three words the argument keeps its default, which
        // describe() words as "no argument".
        if (rest.size() == 4 && !parseArgument(rest[3], step.argument, error)) return false;
        rest.resize(3);
    } else if (action == "pref") {
        if (!need(3, "pref int|float|string KEY VALUE")) return false;
        step.action = A::SetPref;
    } else if (action == "expect") {
        if (rest.empty()) return error = "expected: expect active|inactive|text|pref|timescale|scene|log ...", false;
        // A copy, since the erase below shifts the words and a reference would then show the next
        // one.
        const std::string what = rest[0];
        rest.erase(rest.begin());
        if (what == "active" || what == "inactive") {
            if (!need(1, "expect active|inactive OBJECT")) return false;
            step.action = what == "active" ? A::ExpectActive : A::ExpectInactive;
        } else if (what == "text") {
            if (!need(2, "expect text OBJECT \"TEXT\"")) return false;
            step.action = A::ExpectText;
        } else if (what == "pref") {
            if (!need(3, "expect pref int|float|string KEY VALUE")) return false;
            step.action = A::ExpectPref;
        } else if (what == "timescale") {
            double v = 0;
            if (!need(1, "expect timescale VALUE")) return false;
            if (!toDouble(rest[0], v)) return error = "time scale must be a number", false;
            step.action = A::ExpectTimeScale;
            step.argument = static_cast<float>(v);
        } else if (what == "scene") {
            if (!need(1, "expect scene NAME")) return false;
            step.action = A::ExpectScene;
        } else if (what == "log") {
            if (!need(1, "expect log \"TEXT\"")) return false;
            step.action = A::ExpectLog;
        } else {
            return error = "unknown check '" + what + "' (active, inactive, text, pref, timescale, scene, log)", false;
        }
    } else if (action == "quit") {
        if (!need(0, "quit")) return false;
        step.action = A::Quit;
    } else {
        return error = "unknown action '" + action + "' (one of " + kActions + ")", false;
    }
    // Shared by "pref" and "expect pref": the type moves to prefType, which leaves the key in
    // words[0] and the value in words[1].
    if (step.action == A::SetPref || step.action == A::ExpectPref) {
        step.prefType = rest[0];
        if (step.prefType != "int" && step.prefType != "float" && step.prefType != "string")
            return error = "a profile value is int, float or string", false;
        double d = 0;
        long long v = 0;
        // Words that are no number must be turned away here, as run() passes them to std::stoi and
        // std::stof, which throw on such text. The range is that of a 32-bit int.
        if (step.prefType == "int" && (!toInt(rest[2], v) || v < INT32_MIN || v > INT32_MAX))
            return error = "expected a whole number", false;
        if (step.prefType == "float" && !toDouble(rest[2], d)) return error = "expected a number", false;
        rest.erase(rest.begin());
    }
    // Markers come off last: the number checks above need them to refuse a quoted "3".
    for (auto& word : rest) word = unquote(word);
    step.words = rest;
    return true;
}

// Finds an object by name, or by a path "Parent/Child/Leaf" that starts at any object of that
// name (scenes are built from templates, so "Canvas" need not be a root), active or not.
engine::GameObject* findObject(const std::string& name) {
    // With a plain name an active object wins over an inactive one, even one found earlier; the
    // first inactive match is the fallback. Null when nothing fits.
    auto& objects = engine::Engine::current().world().objects();
    const std::size_t slash = name.find('/');
    const std::string head = name.substr(0, slash);
    engine::GameObject* inactiveMatch = nullptr;
    for (const auto& o : objects) {
        if (o->destroyed()) continue;
        if (slash != std::string::npos) {
            // Several objects can share the first name, so the search goes on when the rest of the
            // path is not found under one of them. With a path, the first hit is taken whether
            // active or not.
            if (o->name() != head) continue;
            if (engine::Transform* t = o->transform().find(name.substr(slash + 1))) return &t->gameObject();
        } else if (o->name() == name) {
            if (o->activeInHierarchy()) return o.get();
            if (!inactiveMatch) inactiveMatch = o.get();
        }
    }
    return inactiveMatch;
}

// Climbs from each component's type through its base types, so a base name also matches and gives
// the first component derived from it. Names must be equal to the letter.
engine::Component* findComponent(engine::GameObject& go, const std::string& type) {
    for (const auto& c : go.components())
        for (const engine::TypeInfo* t = c->typeInfo(); t; t = t->baseType())
            if (t->name == type) return c.get();
    return nullptr;
}

// The case numbers are positions of the alternatives in engine::Value; if their order changes,
// these must follow, or std::get will throw.
std::string describe(const engine::Value& v) {
    switch (v.index()) {
    case 1:
        return "int " + std::to_string(std::get<int>(v));
    case 2:
        return "float " + std::to_string(std::get<float>(v));
    case 3:
        return "string";
    case 4:
        return "bool";
    case 5:
        return "object";
    default:
        return "no argument";
    }
}

} // namespace

// Goes on after a bad line, so one pass reports every mistake. Blank and comment lines add no step
// but are counted, which keeps the numbers equal to those an editor shows.
ScenarioParse parseScenario(const std::string& text) {
    ScenarioParse result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        Step step;
        std::string error;
        if (parseLine(line, number, step, error))
            result.scenario.steps.push_back(std::move(step));
        else if (!error.empty())
            result.errors.push_back("line " + std::to_string(number) + ": " + error + "\n    " + line);
    }
    return result;
}

// Errors go to stderr, each with the path in front, and out is left untouched unless the whole
// file parsed.
bool loadScenarioFile(const std::string& path, Scenario& out) {
    auto text = readFile(path);
    if (!text) {
        std::fprintf(stderr, "longshot: cannot read script %s\n", path.c_str());
        return false;
    }
    ScenarioParse parsed = parseScenario(*text);
    for (const auto& e : parsed.errors) std::fprintf(stderr, "%s: %s\n", path.c_str(), e.c_str());
    if (!parsed.errors.empty()) return false;
    out = std::move(parsed.scenario);
    return true;
}

// Reads the bytes unchanged; carriage returns are left for tokenize(), which treats them as
// spaces. An empty file gives an empty string, not nullopt.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Capturing starts with the runner, before any step, because "expect log" searches the captured
// lines.
ScenarioRunner::ScenarioRunner(Scenario scenario) : scenario_(std::move(scenario)) { engine::log::setCapture(true); }

bool ScenarioRunner::due(const Step& step) const {
    const auto& t = engine::Engine::current().time();
    switch (step.when) {
    case Step::When::GameTime:
        // The small allowance covers rounding in summed frame times: thirty steps of 1/30 s may
        // add up to a hair under 1, and "at 1" should not slip a frame for that.
        return t.gameTime >= step.at - 1e-9;
    case Step::When::RealTime:
        return t.realTime >= step.at - 1e-9;
    case Step::When::Frame:
        return static_cast<double>(t.frameCount) >= step.at;
    case Step::When::AfterFrames:
        // Counted from the frame on which the previous step ran: after a step on frame 100, "after
        // 5 frames" is due on frame 105, and "after 0 frames" at once.
        return static_cast<double>(t.frameCount - lastStepFrame_) >= step.at;
    }
    return false;
}

// Can run several steps in one call, all those in a row that are due. Returns the failing line
// with its reason, or nullopt when nothing failed, which includes having nothing to do.
std::optional<std::string> ScenarioRunner::runDue() {
    while (!done() && due(scenario_.steps[next_])) {
        // Moves on before running, so a step that fails is not tried again by a later call.
        const Step& step = scenario_.steps[next_++];
        lastStepFrame_ = engine::Engine::current().time().frameCount;
        if (auto failure = run(step)) return "line " + std::to_string(step.line) + ": " + step.source + "\n    " + *failure;
        // Steps after a quit are left alone even when they are due.
        if (quit_) break;
    }
    return std::nullopt;
}

std::string ScenarioRunner::nextStepText() const {
    // Checked first because next_ may be past the last step.
    if (done()) return {};
    const ScenarioStep& s = scenario_.steps[next_];
    return "line " + std::to_string(s.line) + " (" + s.source + ")";
}

// Carries out one step and returns nullopt on success or the reason for failure. The meaning of
// w[0], w[1] and w[2] depends on the action and was fixed by parseLine().
std::optional<std::string> ScenarioRunner::run(const Step& step) {
    using A = Step::Action;
    auto& e = engine::Engine::current();
    const auto& w = step.words;
    switch (step.action) {
    case A::Press:
    case A::Hold:
    case A::Release: {
        // Key names ("Q", "LeftShift") are keys; anything else is a virtual button ("Fire1").
        const auto key = engine::keyCodeFromName(w[0]);
        // Press and hold both push down; press lets go again below in the same step, while hold
        // lasts until a release step.
        const bool down = step.action != A::Release;
        if (key)
            down ? engine::Input::pressKey(*key) : engine::Input::releaseKey(*key);
        else
            down ? engine::Input::pressButton(w[0]) : engine::Input::releaseButton(w[0]);
        // A press released before the frame still counts as down for that one frame.
        if (step.action == A::Press) key ? engine::Input::releaseKey(*key) : engine::Input::releaseButton(w[0]);
        return std::nullopt;
    }
    case A::Axis:
        engine::Input::setAxis(w[0], std::get<float>(step.argument));
        return std::nullopt;
    case A::Call: {
        // Names are looked up when the step runs, not when the script loads, so a step can address
        // objects created in the meantime.
        engine::GameObject* go = findObject(w[0]);
        if (!go) return "no object named '" + w[0] + "'";
        engine::Component* c = findComponent(*go, w[1]);
        if (!c) return "object '" + w[0] + "' has no component " + w[1];
        const engine::OperationInfo* op = c->typeInfo()->findOperation(w[2]);
        if (!op) return w[1] + " has no operation " + w[2];
        // Works on a copy, leaving the step itself with the object's name and not a resolved
        // reference.
        engine::Value arg = step.argument;
        if (auto* s = std::get_if<std::string>(&arg); s && s->rfind("\x01object:", 0) == 0) {
            engine::GameObject* target = findObject(s->substr(8));
            if (!target) return "no object named '" + s->substr(8) + "' for the argument";
            arg = engine::Ref<engine::Object>(target);
        }
        // Nothing is converted: the kinds must be equal, so an operation that takes a float needs
        // 3.0 or float:3, not 3.
        if (engine::argKindOf(arg) != op->arg)
            return w[1] + "." + w[2] + " takes " + engine::argKindName(op->arg) + ", the step gives " + describe(arg);
        op->call(*c, arg);
        return std::nullopt;
    }
    case A::SetPref:
        if (step.prefType == "int")
            e.prefs().setInt(w[0], std::stoi(w[1]));
        else if (step.prefType == "float")
            e.prefs().setFloat(w[0], std::stof(w[1]));
        else
            e.prefs().setString(w[0], w[1]);
        return std::nullopt;
    case A::ExpectActive:
    case A::ExpectInactive: {
        engine::GameObject* go = findObject(w[0]);
        if (!go) return "expected object '" + w[0] + "' to exist; found none";
        bool wantActive = step.action == A::ExpectActive;
        if (go->activeInHierarchy() != wantActive)
            return std::string("expected '") + w[0] + "' " + (wantActive ? "active" : "inactive") + "; found it " +
                   (wantActive ? "inactive" : "active");
        return std::nullopt;
    }
    case A::ExpectText: {
        engine::GameObject* go = findObject(w[0]);
        if (!go) return "expected object '" + w[0] + "' to exist; found none";
        auto* text = go->getComponent<engine::Text>();
        // The object's own text comes first, then one among its children, so a script can name a
        // button instead of the label inside it. The comparison is exact, including case and
        // spaces.
        if (!text) text = go->getComponentInChildren<engine::Text>(true);
        if (!text) return "object '" + w[0] + "' has no text";
        if (text->text != w[1]) return "expected text \"" + w[1] + "\"; found \"" + text->text + "\"";
        return std::nullopt;
    }
    case A::ExpectPref: {
        std::string found;
        if (step.prefType == "int")
            found = std::to_string(e.prefs().getInt(w[0]));
        else if (step.prefType == "float") {
            float v = e.prefs().getFloat(w[0]);
            // The tolerance grows with the stored value but is never below 0.00001: around 200 it
            // is 0.002.
            if (std::abs(v - std::stof(w[1])) <= 1e-5f * std::max(1.0f, std::abs(v))) return std::nullopt;
            found = std::to_string(v);
        } else
            found = e.prefs().getString(w[0]);
        // A float that gets this far has already missed its tolerance. Ints are compared as text,
        // so a script must write 7 and not 007.
        if (step.prefType != "float" && found == w[1]) return std::nullopt;
        return "expected " + w[0] + " = " + w[1] + "; found " + found;
    }
    case A::ExpectTimeScale: {
        float want = std::get<float>(step.argument);
        float have = e.time().timeScale;
        // Relative, with a tiny floor for zero: 0.5 allows 0.00005 either way, while an expected 0
        // accepts only 1e-12, so a very slow time scale does not pass as stopped.
        if (std::abs(have - want) <= std::max(1e-12f, 1e-4f * std::abs(want))) return std::nullopt;
        // The short format keeps small values readable; std::to_string would print 0.0000001 as
        // 0.000000.
        return "expected time scale " + std::to_string(want) + "; found " + fmt::format("{:g}", have);
    }
    case A::ExpectScene:
        if (e.scenes().activeScene().name == w[0]) return std::nullopt;
        return "expected scene " + w[0] + "; found " + e.scenes().activeScene().name;
    case A::ExpectLog:
        // Searches everything captured so far for a part of a line, so a match logged before the
        // previous step counts too.
        for (const auto& l : engine::log::captured())
            if (l.find(w[0]) != std::string::npos) return std::nullopt;
        return "expected a log line containing \"" + w[0] + "\"; none so far";
    case A::Quit:
        // Only sets the flag; runDue() reads it once this step has returned as passed.
        quit_ = true;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace app
