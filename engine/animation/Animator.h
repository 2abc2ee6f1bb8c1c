#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/PoseMixer.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Plays an AnimatorController on this object's hierarchy: parameters, one running state per
// layer, cross-fades, animation events and state behaviours. It advances in Update by the
// scaled frame time (slow motion slows it); a disabled animator neither advances nor poses,
// and keeps its state, time and parameters until it is enabled again.
class Animator : public Component {
public:
    AssetRef<AnimatorController> controller; // assigning it directly takes effect at the next update
    float speed = 1;                         // multiplies the frame time

    // Replaces the controller at once: parameters take its defaults and every layer restarts
    // at its default state.
    void setController(std::shared_ptr<AnimatorController> newController);
    AnimatorController* runtimeController() const { return controller.get(); }

    // Parameters. Unknown names and names of another type are reported once in the log and
    // otherwise ignored; getters then read false / 0.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    bool hasParameter(const std::string& name) const;

    // Jumps to a state at once (layer -1: the first layer that has it).
    void play(const std::string& state);
    void play(const std::string& state, int layer, float normalizedTime = 0);
    // Cross-fades to a state over `seconds`, as a transition would.
    void crossFade(const std::string& state, float seconds, int layer = -1);

    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
    // The state being faded in; empty outside a transition.
    AnimatorStateInfo getNextAnimatorStateInfo(int layer) const;
    bool isInTransition(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Looks the clips' tracks up again after the hierarchy below the animator was rebuilt.
    void rebind();
    // One step of `deltaTime` seconds (Update passes the scaled frame time times speed).
    void evaluate(float deltaTime);

    void Awake() override;
    void Update() override;

private:
    struct Param {
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        double time = 0; // clip seconds since the state started (not wrapped)
        bool fresh = true;
    };
    struct LayerRun {
        Playing current;
        Playing next;
        float fadeElapsed = 0;
        float fadeDuration = 0;
    };
    struct Note {
        enum Kind { StateEnter, StateUpdate, StateExit, ClipEvent } kind;
        int layer;
        Playing playing;
        const AnimationEvent* event = nullptr;
    };

    void sync();
    void bind();
    void bindClips();
    Param* writableParam(const std::string& name, AnimatorParameterType type);
    const Param* param(const std::string& name, AnimatorParameterType type) const;
    void warnOnce(const std::string& message) const;

    void stepLayer(int layer, float dt);
    int chooseTransition(int layer, bool anyOnly);
    bool conditionsHold(const AnimatorTransition& t) const;
    void startTransition(int layer, int target, float duration);
    void completeTransition(int layer);
    void advance(int layer, Playing& playing, float dt);
    void note(Note::Kind kind, int layer, const Playing& playing, const AnimationEvent* event = nullptr);
    void pose();
    void dispatch();
    int findLayerOf(const std::string& state, int layer) const;
    AnimatorStateInfo info(int layer, const Playing& playing) const;
    float normalizedTime(int layer, const Playing& playing) const;

    std::shared_ptr<AnimatorController> bound_;
    bool valid_ = false;
    unsigned generation_ = 0;
    std::vector<Param> params_;
    std::vector<LayerRun> layers_;
    std::vector<std::vector<int>> clipBindings_;                                               // [layer][state] -> mixer binding
    std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> behaviours_; // [layer][state]
    std::vector<Note> notes_;
    std::vector<const AnimationEvent*> eventScratch_;
    PoseMixer mixer_;
    mutable std::set<std::string> warned_;
};

} // namespace engine
