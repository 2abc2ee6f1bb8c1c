#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/core/Asset.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

const char* parameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If: trigger set or bool true. IfNot: bool false. The rest compare float or int parameters
// with the threshold (Equals and NotEqual for ints only).
enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1; // set by compile()
};

// A transition from one state (or from any state) to another. It fires when every condition
// holds and, with an exit time, once the source state's normalised time has reached it. The
// triggers it tests are consumed when it fires.
struct AnimatorTransition {
    static constexpr std::string_view kAnyState = "any";

    std::string from; // a state name, or "any"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;    // normalised time of the source state
    float duration = 0;               // cross-fade, seconds
    bool canTransitionToSelf = false; // "any" transitions only: may restart the current state
    int fromIndex = -1;               // set by compile(); -1 for "any"
    int toIndex = -1;

    bool fromAnyState() const { return from == kAnyState; }
    AnimatorTransition& when(std::string parameter, ConditionMode mode = ConditionMode::If, float threshold = 0);
    AnimatorTransition& exitAt(float normalizedTime) {
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& fade(float seconds) {
        duration = seconds;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip; // none: a state without pose that lasts one second
    float speed = 1;
    std::optional<bool> loop;            // overrides the clip's loop flag
    std::vector<std::string> behaviours; // StateMachineBehaviour type names
    std::string tag;

    bool loops() const { return loop ? *loop : (clip ? clip->loop : true); }
    float clipLength() const { return clip && clip->length > 0 ? clip->length : 1.0f; }
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;         // ignored for layer 0, which always counts fully
    std::string defaultState; // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; // checked in order, "any" ones first
    int defaultIndex = -1;                       // set by compile()

    AnimatorState& addState(std::string name, std::shared_ptr<AnimationClip> clip = nullptr);
    AnimatorTransition& addTransition(std::string from, std::string to, float duration = 0);
    int findState(std::string_view name) const;
};

// The data of an animation state machine: parameters with defaults and layers of states and
// transitions. Shared by every animator that uses it; animators keep their own runtime state.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorLayer& addLayer(std::string name);
    AnimatorController& addTrigger(std::string name);
    AnimatorController& addBool(std::string name, bool value = false);
    AnimatorController& addFloat(std::string name, float value = 0);
    AnimatorController& addInt(std::string name, int value = 0);
    int findParameter(std::string_view name) const;

    // Resolves names to indices and checks the whole controller. On error the message names
    // the faulty value by its JSON pointer ("/layers/0/transitions/2/to: ...") and context.
    bool compile(std::string& error);
    bool compiled() const { return compiled_; }

    // Builds a compiled controller from the documented JSON form (docs/animation-format.md).
    // State clips name an entry of the document's "clips", then `resolve`, then the ClipLibrary.
    static std::shared_ptr<AnimatorController> fromJson(const nlohmann::json& document, std::string& error,
                                                        const ClipResolver& resolve = {});

private:
    bool compileLayer(std::size_t index, std::string& error);
    bool compileTransition(std::size_t layer, std::size_t index, std::string& error);

    bool compiled_ = false;
};

} // namespace engine
