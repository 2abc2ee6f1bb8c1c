/*
 * Builds an animation state machine through chained calls, then checks it and links its names to
 * positions in the parameter and state vectors. The builder calls append without checking, so
 * duplicates, unknown names and bad numbers surface only in compile(). That pass takes the
 * parameters first, then goes layer by layer through states, default state and transitions,
 * because the later steps look up names the earlier ones have proved unique. The first fault ends
 * it, with the text in the caller's error string. Stored indices are plain positions, so
 * reordering or removing entries calls for another compile().
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/JsonReader.h"
#include "engine/animation/StateBehaviourRegistry.h"

#include <cmath>
#include <fmt/format.h>
#include <set>

namespace engine {

namespace {

// Used for error messages only; the JSON "op" key has no "if" or "if not", so these texts are not
// a format to parse back. The last return serves a value outside the enum.
const char* modeText(ConditionMode mode) {
    switch (mode) {
    case ConditionMode::If:
        return "if";
    case ConditionMode::IfNot:
        return "if not";
    case ConditionMode::Equals:
        return "==";
    case ConditionMode::NotEqual:
        return "!=";
    case ConditionMode::Greater:
        return ">";
    case ConditionMode::Less:
        return "<";
    }
    return "?";
}

// Keeps meaningless pairs out of a compiled controller: a float is never tested for equality, and
// a trigger can only be tested for being set. An int takes the four comparing modes, expressed
// here as anything but If and IfNot.
bool modeFits(AnimatorParameterType type, ConditionMode mode) {
    switch (type) {
    case AnimatorParameterType::Trigger:
        return mode == ConditionMode::If;
    case AnimatorParameterType::Bool:
        return mode == ConditionMode::If || mode == ConditionMode::IfNot;
    case AnimatorParameterType::Float:
        return mode == ConditionMode::Greater || mode == ConditionMode::Less;
    case AnimatorParameterType::Int:
        return mode != ConditionMode::If && mode != ConditionMode::IfNot;
    }
    return false;
}

std::string layerPointer(std::size_t layer) { return JsonReader::child("/layers", layer); }

} // namespace

// The words match the "type" values the JSON parser accepts, so messages speak the document's
// language.
const char* parameterTypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

// The parameter index starts at -1 and is filled in by compileTransition(), so a parameter may be
// added after the condition that names it.
AnimatorTransition& AnimatorTransition::when(std::string parameter, ConditionMode mode, float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold, -1});
    return *this;
}

// The returned reference points into the states vector: finish with it before adding another
// state, since growth may move the elements. The transition and layer builders share this rule.
AnimatorState& AnimatorLayer::addState(std::string stateName, std::shared_ptr<AnimationClip> clip) {
    states.push_back(AnimatorState{std::move(stateName), std::move(clip), 1.0f, std::nullopt, {}, {}});
    return states.back();
}

AnimatorTransition& AnimatorLayer::addTransition(std::string from, std::string to, float duration) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.duration = duration;
    transitions.push_back(std::move(t));
    return transitions.back();
}

// A linear search that returns the first match, or -1. Before compile() has ruled out duplicates,
// a second state of the same name cannot be reached through it.
int AnimatorLayer::findState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorLayer& AnimatorController::addLayer(std::string layerName) {
    layers.push_back(AnimatorLayer{});
    layers.back().name = std::move(layerName);
    // A new layer has no states yet, so an earlier successful compile() no longer vouches for the
    // controller.
    compiled_ = false;
    return layers.back();
}

AnimatorController& AnimatorController::addTrigger(std::string n) {
    parameters.push_back({std::move(n), AnimatorParameterType::Trigger, 0, 0, false});
    return *this;
}
AnimatorController& AnimatorController::addBool(std::string n, bool value) {
    parameters.push_back({std::move(n), AnimatorParameterType::Bool, 0, 0, value});
    return *this;
}
AnimatorController& AnimatorController::addFloat(std::string n, float value) {
    parameters.push_back({std::move(n), AnimatorParameterType::Float, value, 0, false});
    return *this;
}
AnimatorController& AnimatorController::addInt(std::string n, int value) {
    parameters.push_back({std::move(n), AnimatorParameterType::Int, 0, value, false});
    return *this;
}

int AnimatorController::findParameter(std::string_view n) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::compile(std::string& error) {
    error.clear();
    compiled_ = false;
    JsonReader r(error);
    if (layers.empty()) return r.fail("/layers", "a controller needs at least one layer");
    // The set holds views into the parameters' own strings, which is sound because nothing changes
    // the vector while the set lives.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string ptr = JsonReader::child(JsonReader::child("/parameters", i), "name");
        if (parameters[i].name.empty()) return r.fail(ptr, "the parameter name is empty");
        if (!names.insert(parameters[i].name).second)
            return r.fail(ptr, fmt::format("a second parameter named \"{}\"", parameters[i].name));
    }
    for (std::size_t l = 0; l < layers.size(); ++l)
        if (!compileLayer(l, error)) return false;
    // Reached only when no check failed. After a failure the flag stays false, though indices
    // resolved before the fault remain written.
    compiled_ = true;
    return true;
}

bool AnimatorController::compileLayer(std::size_t index, std::string& error) {
    JsonReader r(error);
    AnimatorLayer& layer = layers[index];
    const std::string ptr = layerPointer(index);
    if (layer.states.empty())
        return r.fail(JsonReader::child(ptr, "states"), fmt::format("layer \"{}\" has no states", layer.name));
    std::set<std::string_view> names;
    for (std::size_t s = 0; s < layer.states.size(); ++s) {
        const AnimatorState& state = layer.states[s];
        const std::string sp = JsonReader::child(JsonReader::child(ptr, "states"), s);
        if (state.name.empty()) return r.fail(JsonReader::child(sp, "name"), "the state name is empty");
        // Transitions spell their wildcard source as this same word, so a state with that name
        // could never be told apart from it.
        if (state.name == AnimatorTransition::kAnyState)
            return r.fail(JsonReader::child(sp, "name"), "\"any\" is reserved for transitions from any state");
        if (!names.insert(state.name).second)
            return r.fail(JsonReader::child(sp, "name"), fmt::format("a second state named \"{}\"", state.name));
        // Written as a negated comparison so that NaN, for which every ordered comparison is
        // false, is refused too; isfinite() then catches infinity. A speed of 0 is allowed.
        if (!(state.speed >= 0) || !std::isfinite(state.speed))
            return r.fail(JsonReader::child(sp, "speed"),
                          fmt::format("the speed must be 0 or more, found {} (state \"{}\")", state.speed, state.name));
        for (std::size_t b = 0; b < state.behaviours.size(); ++b)
            if (!StateBehaviourRegistry::instance().contains(state.behaviours[b]))
                return r.fail(JsonReader::child(JsonReader::child(sp, "behaviours"), b),
                              fmt::format("unknown state behaviour \"{}\" (state \"{}\")", state.behaviours[b], state.name));
    }
    // Falling back to 0 is valid because a layer without states was refused above. With states
    // idle and run, an empty default gives 0, "run" gives 1, and "jump" gives -1 and fails below.
    layer.defaultIndex = layer.defaultState.empty() ? 0 : layer.findState(layer.defaultState);
    if (layer.defaultIndex < 0)
        return r.fail(JsonReader::child(ptr, "defaultState"), fmt::format("unknown state \"{}\"", layer.defaultState));
    for (std::size_t t = 0; t < layer.transitions.size(); ++t)
        if (!compileTransition(index, t, error)) return false;
    return true;
}

bool AnimatorController::compileTransition(std::size_t layerIndex, std::size_t index, std::string& error) {
    JsonReader r(error);
    AnimatorLayer& layer = layers[layerIndex];
    AnimatorTransition& t = layer.transitions[index];
    const std::string ptr = JsonReader::child(JsonReader::child(layerPointer(layerIndex), "transitions"), index);
    const std::string context = fmt::format("(transition {} -> {})", t.from, t.to);
    // Here -1 has two meanings, "any" and not found, so the check below has to ask fromAnyState()
    // again before reporting an error.
    t.fromIndex = t.fromAnyState() ? -1 : layer.findState(t.from);
    if (!t.fromAnyState() && t.fromIndex < 0)
        return r.fail(JsonReader::child(ptr, "from"), fmt::format("unknown state \"{}\" {}", t.from, context));
    // "any" fails as a target, since compileLayer() has already refused a state of that name.
    t.toIndex = layer.findState(t.to);
    if (t.toIndex < 0) return r.fail(JsonReader::child(ptr, "to"), fmt::format("unknown state \"{}\" {}", t.to, context));
    if (!(t.duration >= 0) || !std::isfinite(t.duration))
        return r.fail(JsonReader::child(ptr, "duration"),
                      fmt::format("the cross-fade must be 0 or more seconds, found {} {}", t.duration, context));
    // An exit time is measured on one particular source state, which a transition from "any" does
    // not have.
    if (t.exitTime) {
        if (t.fromAnyState())
            return r.fail(JsonReader::child(ptr, "exitTime"),
                          fmt::format("a transition from any state has no exit time {}", context));
        if (!(*t.exitTime >= 0) || !std::isfinite(*t.exitTime))
            return r.fail(JsonReader::child(ptr, "exitTime"),
                          fmt::format("the exit time must be 0 or more, found {} {}", *t.exitTime, context));
    }
    // With nothing to wait for, such a transition would count as ready from the moment its source
    // state is entered.
    if (t.conditions.empty() && !t.exitTime)
        return r.fail(ptr, fmt::format("a transition needs conditions or an exit time {}", context));
    for (std::size_t c = 0; c < t.conditions.size(); ++c) {
        AnimatorCondition& cond = t.conditions[c];
        const std::string cp = JsonReader::child(JsonReader::child(ptr, "conditions"), c);
        cond.parameterIndex = findParameter(cond.parameter);
        if (cond.parameterIndex < 0)
            return r.fail(JsonReader::child(cp, "parameter"),
                          fmt::format("unknown parameter \"{}\" {}", cond.parameter, context));
        AnimatorParameterType type = parameters[static_cast<std::size_t>(cond.parameterIndex)].type;
        // Needed even for parsed documents' sake of uniformity: when() accepts any mode, so
        // controllers built in code meet this check here for the first time.
        if (!modeFits(type, cond.mode))
            return r.fail(JsonReader::child(cp, "op"),
                          fmt::format("\"{}\" does not apply to the {} parameter \"{}\" {}", modeText(cond.mode),
                                      parameterTypeName(type), cond.parameter, context));
    }
    return true;
}

} // namespace engine
