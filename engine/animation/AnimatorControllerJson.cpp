// JSON form of animator controllers (docs/animation-format.md).
#include "engine/animation/AnimatorController.h"
#include "engine/animation/JsonReader.h"

#include <fmt/format.h>
#include <map>

namespace engine {

namespace {

using json = nlohmann::json;
using Clips = std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>>;

// Shared context for one fromJson() call. It holds only references, so the reader, controller,
// clip map and resolver must outlive it. The bool methods return false once an error has been
// reported, and callers stop at once so that the first message survives.
struct Parser {
    JsonReader& r;
    AnimatorController& controller;
    const Clips& clips;
    const ClipResolver& resolve;

    bool parameter(const json& p, const std::string& ptr);
    bool condition(const json& c, const std::string& ptr, AnimatorTransition& t);
    bool state(const json& s, const std::string& ptr, AnimatorLayer& layer);
    bool transition(const json& t, const std::string& ptr, AnimatorLayer& layer);
    bool layer(const json& l, const std::string& ptr);
    std::shared_ptr<AnimationClip> findClip(const std::string& name) const;
};

// The type is read before "default" because it decides which reader and which field the default
// goes to. Duplicate names pass here and are caught later by compile().
bool Parser::parameter(const json& p, const std::string& ptr) {
    if (!r.expectObject(p, ptr) || !r.onlyKeys(p, ptr, {"name", "type", "default"})) return false;
    AnimatorParameter param;
    std::string type;
    if (!r.string(p, ptr, "name", param.name, true) || !r.string(p, ptr, "type", type, true)) return false;
    if (type == "float") {
        param.type = AnimatorParameterType::Float;
        if (!r.number(p, ptr, "default", param.defaultFloat)) return false;
    } else if (type == "int") {
        param.type = AnimatorParameterType::Int;
        if (!r.integer(p, ptr, "default", param.defaultInt)) return false;
    } else if (type == "bool") {
        param.type = AnimatorParameterType::Bool;
        if (!r.boolean(p, ptr, "default", param.defaultBool)) return false;
    } else if (type == "trigger") {
        param.type = AnimatorParameterType::Trigger;
        // Even "default": false is refused for a trigger, since the key's presence alone is the
        // error.
        if (p.contains("default"))
            return r.fail(JsonReader::child(ptr, "default"),
                          fmt::format("trigger \"{}\" has no default: it starts unset", param.name));
    } else {
        return r.fail(JsonReader::child(ptr, "type"),
                      fmt::format("unknown parameter type \"{}\" (expected float, int, bool or trigger)", type));
    }
    controller.parameters.push_back(std::move(param));
    return true;
}

// Turns the document's operator and value into a single ConditionMode and threshold. It needs the
// transition's from and to already filled in for its messages, and the controller's parameters
// already parsed, because the parameter's type decides which operators are legal.
bool Parser::condition(const json& c, const std::string& ptr, AnimatorTransition& t) {
    if (!r.expectObject(c, ptr) || !r.onlyKeys(c, ptr, {"parameter", "op", "value"})) return false;
    AnimatorCondition cond;
    std::string op;
    if (!r.string(c, ptr, "parameter", cond.parameter, true) || !r.string(c, ptr, "op", op)) return false;
    const std::string context = fmt::format("(transition {} -> {})", t.from, t.to);
    int index = controller.findParameter(cond.parameter);
    if (index < 0)
        return r.fail(JsonReader::child(ptr, "parameter"), fmt::format("unknown parameter \"{}\" {}", cond.parameter, context));
    const AnimatorParameter& param = controller.parameters[static_cast<std::size_t>(index)];
    const std::string opPtr = JsonReader::child(ptr, "op");
    auto badOp = [&] {
        return r.fail(opPtr, fmt::format("operator \"{}\" does not apply to the {} parameter \"{}\" {}", op,
                                         parameterTypeName(param.type), param.name, context));
    };
    switch (param.type) {
    case AnimatorParameterType::Trigger:
        // A trigger condition consists of the parameter name alone; being set is the only thing to
        // test.
        if (!op.empty()) return badOp();
        if (c.contains("value"))
            return r.fail(JsonReader::child(ptr, "value"), fmt::format("trigger \"{}\" takes no value {}", param.name, context));
        cond.mode = ConditionMode::If;
        break;
    case AnimatorParameterType::Bool: {
        // Starting from true makes a condition without "value" mean "is true". Operator and value
        // then fold into one mode: "!=" with false becomes If, the same as "==" with true, while
        // "!=" with true becomes IfNot.
        bool value = true;
        if (!r.boolean(c, ptr, "value", value)) return false;
        if (op.empty() || op == "==")
            cond.mode = value ? ConditionMode::If : ConditionMode::IfNot;
        else if (op == "!=")
            cond.mode = value ? ConditionMode::IfNot : ConditionMode::If;
        else
            return badOp();
        break;
    }
    case AnimatorParameterType::Float:
        // Floats have no default operator, unlike bools and ints, where leaving it out means "==".
        // A missing one therefore gets its own message, which lists the choices.
        if (op == ">")
            cond.mode = ConditionMode::Greater;
        else if (op == "<")
            cond.mode = ConditionMode::Less;
        else if (op.empty())
            return r.fail(opPtr, fmt::format("float parameter \"{}\" needs \"op\": \">\" or \"<\" {}", param.name, context));
        else
            return badOp();
        if (!r.number(c, ptr, "value", cond.threshold, true)) return false;
        break;
    case AnimatorParameterType::Int: {
        if (op.empty() || op == "==")
            cond.mode = ConditionMode::Equals;
        else if (op == "!=")
            cond.mode = ConditionMode::NotEqual;
        else if (op == ">")
            cond.mode = ConditionMode::Greater;
        else if (op == "<")
            cond.mode = ConditionMode::Less;
        else
            return badOp();
        int value = 0;
        if (!r.integer(c, ptr, "value", value, true)) return false;
        // Thresholds are stored as float for both numeric types; whole numbers up to 16777216 in
        // magnitude convert exactly.
        cond.threshold = static_cast<float>(value);
        break;
    }
    }
    t.conditions.push_back(std::move(cond));
    return true;
}

// The document's own clips win over outside ones of the same name. A resolver that returns null is
// not an error, as the search moves on to the library; only a null from there makes state() report
// an unknown clip.
std::shared_ptr<AnimationClip> Parser::findClip(const std::string& name) const {
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    if (resolve)
        if (auto clip = resolve(name)) return clip;
    return ClipLibrary::instance().find(name);
}

bool Parser::state(const json& s, const std::string& ptr, AnimatorLayer& layer) {
    if (!r.expectObject(s, ptr) || !r.onlyKeys(s, ptr, {"name", "clip", "speed", "loop", "behaviours", "tag"})) return false;
    AnimatorState state;
    std::string clipName;
    if (!r.string(s, ptr, "name", state.name, true) || !r.string(s, ptr, "clip", clipName) ||
        !r.number(s, ptr, "speed", state.speed) || !r.string(s, ptr, "tag", state.tag))
        return false;
    // Presence is tested separately because absent and false differ: without the key the optional
    // stays empty and loops() follows the clip's flag, while false overrides a looping clip.
    if (s.contains("loop")) {
        bool loop = false;
        if (!r.boolean(s, ptr, "loop", loop)) return false;
        state.loop = loop;
    }
    // A missing or empty clip name is legal and leaves the state without a clip; only a name that
    // resolves to nothing is an error.
    if (!clipName.empty()) {
        state.clip = findClip(clipName);
        if (!state.clip)
            return r.fail(JsonReader::child(ptr, "clip"),
                          fmt::format("unknown clip \"{}\" (state \"{}\")", clipName, state.name));
    }
    if (const json* behaviours = r.array(s, ptr, "behaviours")) {
        for (std::size_t i = 0; i < behaviours->size(); ++i) {
            const json& b = (*behaviours)[i];
            if (!b.is_string())
                return r.fail(JsonReader::child(JsonReader::child(ptr, "behaviours"), i),
                              fmt::format("expected a behaviour type name, found {}", jsonTypeName(b)));
            state.behaviours.push_back(b.get<std::string>());
        }
    }
    // A null from array() can mean that the key is absent or that its value was unusable, and only
    // the reader's status tells the two apart. The state is added after this check, so a faulty
    // one never enters the layer.
    if (!r.ok()) return false;
    layer.states.push_back(std::move(state));
    return true;
}

// Names are kept as text here and resolved by compile(), so a transition may refer to states in
// any order. "from" and "to" are read before the conditions, whose error messages quote them.
bool Parser::transition(const json& t, const std::string& ptr, AnimatorLayer& layer) {
    if (!r.expectObject(t, ptr) ||
        !r.onlyKeys(t, ptr, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"}))
        return false;
    AnimatorTransition tr;
    if (!r.string(t, ptr, "from", tr.from, true) || !r.string(t, ptr, "to", tr.to, true) ||
        !r.number(t, ptr, "duration", tr.duration) || !r.boolean(t, ptr, "canTransitionToSelf", tr.canTransitionToSelf))
        return false;
    // An exit time of 0 is a real value and satisfies compile() even without conditions, so it
    // must stay distinct from a missing key.
    if (t.contains("exitTime")) {
        float exit = 0;
        if (!r.number(t, ptr, "exitTime", exit)) return false;
        tr.exitTime = exit;
    }
    if (const json* conditions = r.array(t, ptr, "conditions"))
        for (std::size_t i = 0; i < conditions->size(); ++i)
            if (!condition((*conditions)[i], JsonReader::child(JsonReader::child(ptr, "conditions"), i), tr)) return false;
    if (!r.ok()) return false;
    layer.transitions.push_back(std::move(tr));
    return true;
}

bool Parser::layer(const json& l, const std::string& ptr) {
    if (!r.expectObject(l, ptr) || !r.onlyKeys(l, ptr, {"name", "weight", "defaultState", "states", "transitions"})) return false;
    // The layer is created inside the controller first and filled in place. The reference stays
    // valid because no other layer is added until this one is done, and a half-filled layer is
    // harmless since fromJson() drops the whole controller on failure.
    AnimatorLayer& layer = controller.addLayer("");
    if (!r.string(l, ptr, "name", layer.name) || !r.number(l, ptr, "weight", layer.weight) ||
        !r.string(l, ptr, "defaultState", layer.defaultState))
        return false;
    if (const json* states = r.array(l, ptr, "states", true)) {
        for (std::size_t i = 0; i < states->size(); ++i)
            if (!state((*states)[i], JsonReader::child(JsonReader::child(ptr, "states"), i), layer)) return false;
    }
    if (const json* transitions = r.array(l, ptr, "transitions"))
        for (std::size_t i = 0; i < transitions->size(); ++i)
            if (!transition((*transitions)[i], JsonReader::child(JsonReader::child(ptr, "transitions"), i), layer)) return false;
    return r.ok();
}

// Fills the map that findClip() searches first. The section is optional: without it the map stays
// empty and the result is still true.
bool readClips(JsonReader& r, std::string& error, const json& doc, Clips& clips) {
    const json* section = r.object(doc, "", "clips");
    if (!section) return r.ok();
    for (auto it = section->begin(); it != section->end(); ++it) {
        const std::string ptr = JsonReader::child("/clips", it.key());
        std::string clipError;
        auto clip = AnimationClip::fromJson(it.value(), clipError);
        // The clip reader knows nothing of the enclosing document, so its pointer gets the clip's
        // own as a prefix. For a clip "walk", "/length: bad" becomes "/clips/walk/length: bad",
        // and "/: bad" loses its slash to become "/clips/walk: bad".
        if (!clip) {
            // The clip names pointers from its own root ("/: ..." for the root itself).
            error = clipError.rfind("/:", 0) == 0 ? ptr + clipError.substr(1) : ptr + clipError;
            return false;
        }
        // A clip that names itself keeps that name, but states still find it by its key in the
        // section.
        if (clip->name.empty()) clip->name = it.key();
        clips[it.key()] = std::move(clip);
    }
    return true;
}

} // namespace

// Sections are read in order of dependency, whatever their order in the document: clips before the
// states that use them, parameters before the conditions that test them. States share ownership of
// their clips, so those outlive the local map.
std::shared_ptr<AnimatorController> AnimatorController::fromJson(const nlohmann::json& doc, std::string& error,
                                                                 const ClipResolver& resolve) {
    error.clear();
    JsonReader r(error);
    if (!r.expectObject(doc, "") || !r.onlyKeys(doc, "", {"name", "parameters", "clips", "layers"})) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    std::string name;
    if (!r.string(doc, "", "name", name)) return nullptr;
    Clips clips;
    if (!readClips(r, error, doc, clips)) return nullptr;
    Parser parser{r, *controller, clips, resolve};
    if (const json* params = r.array(doc, "", "parameters"))
        for (std::size_t i = 0; i < params->size(); ++i)
            if (!parser.parameter((*params)[i], JsonReader::child("/parameters", i))) return nullptr;
    if (const json* layers = r.array(doc, "", "layers", true)) {
        for (std::size_t i = 0; i < layers->size(); ++i)
            if (!parser.layer((*layers)[i], JsonReader::child("/layers", i))) return nullptr;
    }
    // The order matters: compile() clears the error string first, so running it after a reader
    // failure, such as missing "layers", would wipe the message. The short circuit prevents that.
    if (!r.ok() || !controller->compile(error)) return nullptr;
    return controller;
}

} // namespace engine
