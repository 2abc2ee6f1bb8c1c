/*
 * Plays an animator controller as a state machine with one running state per layer, plus a second
 * one while a cross-fade lasts. Each evaluate() first picks up a changed controller, then steps
 * the layers (choose a transition, advance times, collect notes), writes the blended pose and
 * finally dispatches the notes as state hooks and clip events. Parameters, layer runs, behaviours
 * and clip bindings are parallel to the controller's own lists and are rebuilt together by bind(),
 * so indices taken from the compiled controller fit them. A generation counter tells dispatch when
 * a hook has swapped the controller underneath it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {

// The cast picks the one-argument overload of play, since the name alone would be ambiguous.
LONGSHOT_COMPONENT(Animator) {
    type.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .op("SetTrigger", &Animator::setTrigger)
        .op("ResetTrigger", &Animator::resetTrigger)
        .op("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::play));
}

void Animator::Awake() { sync(); }

// The animator's speed is applied here only; a direct call to evaluate() advances by exactly the
// time it is given, scaled just by each state's own speed.
void Animator::Update() { evaluate(Time::deltaTime() * speed); }

// Binds unconditionally, so setting the controller that is already in use restarts its layers and
// resets its parameters.
void Animator::setController(std::shared_ptr<AnimatorController> newController) {
    controller.asset = std::move(newController);
    controller.path = controller.asset ? controller.asset->path : std::string();
    bind();
}

// Catches a controller assigned straight to the public field. Comparing against bound_ makes this
// cheap enough to call at the start of each operation that changes playback or parameters.
void Animator::sync() {
    if (controller.asset != bound_) bind();
}

// Resets all runtime state and starts each layer in its default state. bound_ is set even when the
// controller turns out invalid, so sync() does not retry and log the same error each frame; valid_
// then keeps the other methods away from the empty lists.
void Animator::bind() {
    bound_ = controller.asset;
    valid_ = false;
    // Raised before the lists are cleared, so a dispatch in progress can tell that its remaining
    // notes refer to states that are gone.
    ++generation_;
    params_.clear();
    layers_.clear();
    behaviours_.clear();
    notes_.clear();
    warned_.clear();
    if (!bound_) {
        mixer_.clear();
        clipBindings_.clear();
        return;
    }
    std::string error;
    // A controller is a shared asset, so another animator may have compiled it already.
    if (!bound_->compiled() && !bound_->compile(error)) {
        log::error("animator on '{}': controller '{}' is invalid: {}", gameObject().name(), bound_->path, error);
        mixer_.clear();
        clipBindings_.clear();
        return;
    }
    valid_ = true;
    for (const AnimatorParameter& p : bound_->parameters)
        params_.push_back({p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (std::size_t l = 0; l < bound_->layers.size(); ++l) {
        const AnimatorLayer& layer = bound_->layers[l];
        // Must be filled before the note() call below, which looks up the default state's
        // behaviours to decide whether an enter note is worth keeping.
        auto& perState = behaviours_.emplace_back(layer.states.size());
        for (std::size_t s = 0; s < layer.states.size(); ++s)
            for (const std::string& name : layer.states[s].behaviours)
                if (auto b = StateBehaviourRegistry::instance().create(name)) perState[s].push_back(std::move(b));
        LayerRun run;
        run.current.state = layer.defaultIndex;
        layers_.push_back(run);
        note(Note::StateEnter, static_cast<int>(l), run.current);
    }
    bindClips();
}

// Builds clipBindings_ as [layer][state] ids into the mixer. A state without a clip still gets an
// entry, -1, so that state indices line up; pose() tests the clip before it uses the id.
void Animator::bindClips() {
    mixer_.clear();
    clipBindings_.clear();
    if (!valid_) return;
    for (const AnimatorLayer& layer : bound_->layers) {
        auto& ids = clipBindings_.emplace_back();
        for (const AnimatorState& state : layer.states) ids.push_back(state.clip ? mixer_.bind(transform(), state.clip) : -1);
    }
    if (!mixer_.missingPaths().empty())
        log::warn("animator on '{}': no object at '{}' (and {} more) for the clips of controller '{}'", gameObject().name(),
                  mixer_.missingPaths().front(), mixer_.missingPaths().size() - 1, bound_->path);
}

// Refreshes only the link between clips and objects; states, times and parameters carry on where
// they were.
void Animator::rebind() {
    mixer_.reset();
    bindClips();
}

void Animator::warnOnce(const std::string& message) const {
    if (warned_.insert(message).second) log::warn("animator on '{}': {}", gameObject().name(), message);
}

// Looks a parameter up by name and type, and returns null with a single warning on a mismatch.
// Getters turn that null into false or 0, and setters ignore the call. It does not sync, so
// getters read the values of the controller bound last.
const Animator::Param* Animator::param(const std::string& name, AnimatorParameterType type) const {
    if (!valid_) return nullptr;
    int index = bound_->findParameter(name);
    if (index < 0) {
        warnOnce(fmt::format("no parameter \"{}\"", name));
        return nullptr;
    }
    const Param& p = params_[static_cast<std::size_t>(index)];
    if (p.type != type) {
        warnOnce(fmt::format("parameter \"{}\" is of type {}, not {}", name, parameterTypeName(p.type), parameterTypeName(type)));
        return nullptr;
    }
    return &p;
}

// Syncs before the lookup, so a value set right after assigning the controller field lands in the
// new parameters instead of being wiped by the next bind(). The cast is valid because this object
// is not const here.
Animator::Param* Animator::writableParam(const std::string& name, AnimatorParameterType type) {
    sync();
    return const_cast<Param*>(static_cast<const Animator*>(this)->param(name, type));
}

void Animator::setTrigger(const std::string& name) {
    // The trigger stays set until a transition that uses it is taken or resetTrigger clears it.
    if (Param* p = writableParam(name, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::resetTrigger(const std::string& name) {
    if (Param* p = writableParam(name, AnimatorParameterType::Trigger)) p->b = false;
}
void Animator::setBool(const std::string& name, bool value) {
    if (Param* p = writableParam(name, AnimatorParameterType::Bool)) p->b = value;
}
bool Animator::getBool(const std::string& name) const {
    const Param* p = param(name, AnimatorParameterType::Bool);
    return p && p->b;
}
void Animator::setFloat(const std::string& name, float value) {
    if (Param* p = writableParam(name, AnimatorParameterType::Float)) p->f = value;
}
float Animator::getFloat(const std::string& name) const {
    const Param* p = param(name, AnimatorParameterType::Float);
    return p ? p->f : 0.0f;
}
void Animator::setInteger(const std::string& name, int value) {
    if (Param* p = writableParam(name, AnimatorParameterType::Int)) p->i = value;
}
int Animator::getInteger(const std::string& name) const {
    const Param* p = param(name, AnimatorParameterType::Int);
    return p ? p->i : 0;
}
bool Animator::hasParameter(const std::string& name) const { return valid_ && bound_->findParameter(name) >= 0; }

// Returns the layer that holds the state, or -1. A negative `layer` searches them in order and
// takes the first match; otherwise only the given layer counts.
int Animator::findLayerOf(const std::string& state, int layer) const {
    if (!valid_) return -1;
    if (layer >= 0)
        return layer < layerCount() && bound_->layers[static_cast<std::size_t>(layer)].findState(state) >= 0 ? layer : -1;
    for (int l = 0; l < layerCount(); ++l)
        if (bound_->layers[static_cast<std::size_t>(l)].findState(state) >= 0) return l;
    return -1;
}

void Animator::play(const std::string& state) { play(state, -1, 0); }

// Jumps to the state without a fade, even when it is already running, which restarts it.
// `normalizedTime` is a fraction of the clip length: 0.5 in a 2 s clip starts at 1 s, and negative
// values start at 0.
void Animator::play(const std::string& state, int layer, float normalizedTime) {
    sync();
    int l = findLayerOf(state, layer);
    if (l < 0) {
        warnOnce(fmt::format("no state \"{}\" to play", state));
        return;
    }
    LayerRun& run = layers_[static_cast<std::size_t>(l)];
    // A running cross-fade has two entered states, so both get their exit note.
    if (run.next.state >= 0) note(Note::StateExit, l, run.next);
    note(Note::StateExit, l, run.current);
    const AnimatorLayer& def = bound_->layers[static_cast<std::size_t>(l)];
    int index = def.findState(state);
    run.current = Playing{
        index, std::max(0.0f, normalizedTime) * static_cast<double>(def.states[static_cast<std::size_t>(index)].clipLength()),
        true};
    run.next = Playing{};
    note(Note::StateEnter, l, run.current);
}

// A fade already in progress is finished at once, because a layer has room for only two states;
// its target becomes the state that is faded out.
void Animator::crossFade(const std::string& state, float seconds, int layer) {
    sync();
    int l = findLayerOf(state, layer);
    if (l < 0) {
        warnOnce(fmt::format("no state \"{}\" to cross-fade to", state));
        return;
    }
    if (layers_[static_cast<std::size_t>(l)].next.state >= 0) completeTransition(l);
    startTransition(l, bound_->layers[static_cast<std::size_t>(l)].findState(state), seconds);
}

// Not wrapped: a looping 2 s clip at 5 s gives 2.5, meaning two full passes and half of the third.
float Animator::normalizedTime(int layer, const Playing& playing) const {
    const AnimatorState& s = bound_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playing.state)];
    return static_cast<float>(playing.time / s.clipLength());
}

AnimatorStateInfo Animator::info(int layer, const Playing& playing) const {
    AnimatorStateInfo out;
    // A layer without a cross-fade has -1 as its next state, which yields an empty info here.
    if (!valid_ || layer < 0 || layer >= layerCount() || playing.state < 0) return out;
    const AnimatorState& s = bound_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playing.state)];
    out.name = s.name;
    out.tag = s.tag;
    out.stateIndex = playing.state;
    out.normalizedTime = normalizedTime(layer, playing);
    // The reported length is in played seconds: a 3 s clip at state speed 2 and animator speed 1
    // reports 1.5. A rate of zero or below would make the division meaningless, so the plain clip
    // length is used.
    const float rate = s.speed * speed;
    out.length = rate > 0 ? s.clipLength() / rate : s.clipLength();
    out.speed = s.speed;
    out.loop = s.loops();
    return out;
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return info(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::getNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return info(layer, layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next.state >= 0;
}

void Animator::evaluate(float deltaTime) {
    sync();
    if (!valid_) return;
    // Negative steps count as zero.
    const float dt = std::max(0.0f, deltaTime);
    // All layers step before anything is posed or dispatched, so hooks never run while a layer is
    // half updated.
    for (int l = 0; l < layerCount(); ++l) stepLayer(l, dt);
    pose();
    dispatch();
}

// All conditions must hold; a transition without conditions passes right away. Parameter indices
// come from the compiled controller and match params_.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Param& p = params_[static_cast<std::size_t>(c.parameterIndex)];
        // Greater and Less work on both number types, so an int parameter is compared as a float.
        const float value = p.type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f;
        bool holds = false;
        switch (c.mode) {
        case ConditionMode::If:
            holds = p.b;
            break;
        case ConditionMode::IfNot:
            holds = !p.b;
            break;
        case ConditionMode::Equals:
            // Equality compares as ints, which cuts a fractional threshold: 2.7 matches the value
            // 2.
            holds = p.i == static_cast<int>(c.threshold);
            break;
        case ConditionMode::NotEqual:
            holds = p.i != static_cast<int>(c.threshold);
            break;
        case ConditionMode::Greater:
            holds = value > c.threshold;
            break;
        case ConditionMode::Less:
            holds = value < c.threshold;
            break;
        }
        if (!holds) return false;
    }
    return true;
}

// "Any state" transitions come first and may cut into a running cross-fade; a state's own
// transitions wait until the layer is out of its transition.
int Animator::chooseTransition(int layer, bool anyOnly) {
    const AnimatorLayer& def = bound_->layers[static_cast<std::size_t>(layer)];
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // During a cross-fade the target counts as the playing state, so an "any state" transition
    // whose condition keeps holding does not restart its own fade each frame.
    const int playing = run.next.state >= 0 ? run.next.state : run.current.state;
    for (int pass = 0; pass < (anyOnly ? 1 : 2); ++pass) {
        for (std::size_t i = 0; i < def.transitions.size(); ++i) {
            const AnimatorTransition& t = def.transitions[i];
            if (pass == 0) {
                if (!t.fromAnyState() || (t.toIndex == playing && !t.canTransitionToSelf)) continue;
            } else {
                if (t.fromIndex != run.current.state) continue;
                // Because the time is not wrapped, an exit time of 0.75 in a 2 s clip opens at 1.5
                // s and stays open in later passes.
                if (t.exitTime && normalizedTime(layer, run.current) < *t.exitTime) continue;
            }
            if (!conditionsHold(t)) continue;
            // Triggers are used up only by the transition that is taken. One that fails another
            // condition leaves them set for later transitions or frames.
            for (const AnimatorCondition& c : t.conditions)
                if (params_[static_cast<std::size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger)
                    params_[static_cast<std::size_t>(c.parameterIndex)].b = false;
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Either switches at once or sets up `next` beside the current state. A positive fadeDuration is
// thus guaranteed whenever `next` is set, which pose() relies on when it divides by it.
void Animator::startTransition(int layer, int target, float duration) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (duration <= 0) {
        note(Note::StateExit, layer, run.current);
        run.current = Playing{target, 0, true};
        run.next = Playing{};
        note(Note::StateEnter, layer, run.current);
        return;
    }
    run.next = Playing{target, 0, true};
    run.fadeElapsed = 0;
    run.fadeDuration = duration;
    note(Note::StateEnter, layer, run.next);
}

// The enter note of the new state was already made when the fade began, so only the old state's
// exit is noted. Its time carries over with the copy.
void Animator::completeTransition(int layer) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    note(Note::StateExit, layer, run.current);
    run.current = run.next;
    run.next = Playing{};
}

// One step of a layer: transitions are chosen from the times of the previous step, then the states
// are advanced, so a state entered now already moves by `dt` in this frame.
void Animator::stepLayer(int layer, float dt) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const bool fading = run.next.state >= 0;
    int chosen = chooseTransition(layer, fading);
    if (chosen >= 0) {
        const AnimatorTransition& t =
            bound_->layers[static_cast<std::size_t>(layer)].transitions[static_cast<std::size_t>(chosen)];
        // Makes the fade target the current state, so the new fade starts from there and
        // startTransition does not overwrite a state that never got its exit note.
        if (fading) completeTransition(layer);
        startTransition(layer, t.toIndex, t.duration);
    }
    advance(layer, run.current, dt);
    note(Note::StateUpdate, layer, run.current);
    if (run.next.state >= 0) {
        advance(layer, run.next, dt);
        note(Note::StateUpdate, layer, run.next);
        run.fadeElapsed += dt;
        // Checked after both states have advanced; the finished state still gets its update note,
        // followed by its exit note.
        if (run.fadeElapsed >= run.fadeDuration) completeTransition(layer);
    }
}

void Animator::advance(int layer, Playing& playing, float dt) {
    const AnimatorState& s = bound_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playing.state)];
    const double from = playing.time;
    // Time grows without wrapping so that collectEvents can see how many passes a step crosses;
    // pose() wraps it through clipTime.
    playing.time += static_cast<double>(dt) * s.speed;
    if (s.clip && !s.clip->events.empty()) {
        eventScratch_.clear();
        s.clip->collectEvents(from, playing.time, s.loops(), playing.fresh, eventScratch_);
        for (const AnimationEvent* e : eventScratch_) note(Note::ClipEvent, layer, playing, e);
    }
    // Only the first advance after a start includes its starting time, which lets an event at 0
    // fire once.
    playing.fresh = false;
}

// Records a hook or event for dispatch() instead of calling it in the middle of a step. `playing`
// is copied, so the hook sees the state and time as they were at this moment, even if the layer
// has moved on.
void Animator::note(Note::Kind kind, int layer, const Playing& playing, const AnimationEvent* event) {
    if (playing.state < 0) return;
    // States without behaviours get no hook notes; clip events are kept regardless, as they go to
    // the game object.
    if (kind != Note::ClipEvent && behaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(playing.state)].empty())
        return;
    notes_.push_back(Note{kind, layer, playing, event});
}

void Animator::pose() {
    if (mixer_.slotCount() == 0) return;
    for (int l = 0; l < layerCount(); ++l) {
        const AnimatorLayer& def = bound_->layers[static_cast<std::size_t>(l)];
        const LayerRun& run = layers_[static_cast<std::size_t>(l)];
        const auto& ids = clipBindings_[static_cast<std::size_t>(l)];
        // After 0.1 s of a 0.25 s fade this is 0.4, so the current state weighs 0.6 and the next
        // one 0.4.
        const float fade = run.next.state >= 0 ? std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f) : 0.0f;
        mixer_.beginLayer();
        for (const Playing* p : {&run.current, &run.next}) {
            if (p->state < 0) continue;
            const AnimatorState& s = def.states[static_cast<std::size_t>(p->state)];
            const float weight = p == &run.current ? 1.0f - fade : fade;
            if (s.clip) mixer_.add(ids[static_cast<std::size_t>(p->state)], s.clip->clipTime(p->time, s.loops()), weight);
        }
        mixer_.endLayer(def.weight, l == 0);
    }
    mixer_.apply();
}

// Hooks and events run after the pose is written, so they see this frame's state. They may
// change the animator (play, setController); notes of a replaced controller are dropped.
void Animator::dispatch() {
    // Notes point at events inside the controller's clips. Holding the controller keeps them alive
    // while a called operation replaces it.
    const auto hold = bound_;
    // Hooks may add notes, for example by calling play(). These are handled in further rounds of
    // the same frame, but two states that keep starting each other stop after four; what is left
    // waits for the next evaluate().
    for (int round = 0; round < 4 && !notes_.empty(); ++round) {
        std::vector<Note> notes;
        // Swapped out because hooks append to notes_, which would invalidate the loop below.
        notes.swap(notes_);
        const unsigned generation = generation_;
        for (const Note& n : notes) {
            // Checked before each note, since the previous one may have destroyed the component or
            // bound another controller. Enter notes from that new bind stay in notes_ for the next
            // evaluate().
            if (destroyed() || generation_ != generation) return;
            if (n.kind == Note::ClipEvent) {
                gameObject().sendMessage(n.event->function, n.event->argument);
                continue;
            }
            // A copy keeps the instances alive if a hook replaces the controller.
            auto list = behaviours_[static_cast<std::size_t>(n.layer)][static_cast<std::size_t>(n.playing.state)];
            const AnimatorStateInfo stateInfo = info(n.layer, n.playing);
            for (const auto& b : list) {
                // An earlier behaviour of the same state may have replaced the controller, in
                // which case the remaining ones are not called.
                if (generation_ != generation) return;
                if (n.kind == Note::StateEnter)
                    b->OnStateEnter(*this, stateInfo, n.layer);
                else if (n.kind == Note::StateUpdate)
                    b->OnStateUpdate(*this, stateInfo, n.layer);
                else
                    b->OnStateExit(*this, stateInfo, n.layer);
            }
        }
    }
}

} // namespace engine
