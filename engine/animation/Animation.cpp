/*
 * Plays, cross-fades and queues named clips on one object. Each clip has a state with time, weight
 * and target weight; the play calls only change these states, and evaluate() does the work once
 * per frame. It advances the playing states, blends them into a pose through the mixer, halts
 * those that are finished, starts a queued clip and sends the collected events last. Clips set in
 * the designer are gathered on first use, so calls made before Awake find them too.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

// play and stop are overloaded, so the casts choose which one is exposed: Play takes a clip name,
// while Stop takes none and halts everything.
LONGSHOT_COMPONENT(Animation) {
    type.field("clip", &Animation::clip)
        .field("clips", &Animation::clips)
        .field("libraryClips", &Animation::libraryClips)
        .field("playAutomatically", &Animation::playAutomatically)
        .op("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::play))
        .op("PlayQueued", &Animation::playQueued)
        .op("Stop", static_cast<void (Animation::*)()>(&Animation::stop));
}

namespace {
// The asset must be loaded. A clip without a name goes by its file name, so "anims/run.clip"
// becomes "run".
std::string nameOf(const AssetRef<AnimationClip>& ref) {
    if (!ref.asset->name.empty()) return ref.asset->name;
    return std::filesystem::path(ref.path).stem().string();
}
} // namespace

void Animation::Awake() { collectDesignerClips(); }

void Animation::Start() {
    if (playAutomatically && clip) play();
}

void Animation::Update() { evaluate(Time::deltaTime()); }

void Animation::collectDesignerClips() {
    if (collected_) return;
    // Set before any clip is added, because addClip() calls back into this method and would
    // otherwise recurse without end.
    collected_ = true;
    for (const AssetRef<AnimationClip>& ref : clips)
        if (ref) addClip(ref.asset, nameOf(ref));
    for (const std::string& name : libraryClips) {
        if (auto builtIn = ClipLibrary::instance().find(name))
            addClip(builtIn, builtIn->name);
        else
            log::warn("'{}': no built-in clip '{}'", gameObject().name(), name);
    }
    // The default clip is added only if its name is still free, so an entry from the lists above
    // is not replaced.
    if (clip && !find(nameOf(clip))) addClip(clip.asset, nameOf(clip));
}

// Adding under a name already in use swaps the clip and its binding but leaves the state's time,
// weight and playing flag as they are. An empty name falls back to the clip's own.
void Animation::addClip(std::shared_ptr<AnimationClip> newClip, const std::string& name) {
    if (!newClip) return;
    collectDesignerClips();
    const std::string key = name.empty() ? newClip->name : name;
    ClipState* state = find(key);
    if (!state) {
        states_.push_back(ClipState{});
        state = &states_.back();
        state->name = key;
    }
    state->clip = std::move(newClip);
    state->binding = mixer_.bind(transform(), state->clip);
}

std::shared_ptr<AnimationClip> Animation::getClip(const std::string& name) const {
    const ClipState* s = find(name);
    return s ? s->clip : nullptr;
}

Animation::ClipState* Animation::find(const std::string& name) {
    for (ClipState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const Animation::ClipState* Animation::find(const std::string& name) const { return const_cast<Animation*>(this)->find(name); }

Animation::ClipState* Animation::require(const std::string& name) {
    collectDesignerClips();
    ClipState* s = find(name);
    // insert() reports whether the name is new, so a script asking for a missing clip every frame
    // logs it once.
    if (!s && warned_.insert(name).second) log::warn("animation on '{}': no clip \"{}\"", gameObject().name(), name);
    return s;
}

void Animation::halt(ClipState& state) {
    state.playing = false;
    state.ended = false;
    state.weight = state.target = 0;
}

// A clip that is already playing keeps its time, so calling play("run") every frame does not
// restart it.
void Animation::start(ClipState& state) {
    if (!state.playing) {
        state.ended = false;
        state.time = 0;
        state.fresh = true;
        state.playing = true;
    }
}

bool Animation::play() {
    collectDesignerClips();
    return clip && play(nameOf(clip));
}

bool Animation::play(const std::string& name) {
    ClipState* target = require(name);
    if (!target) return false;
    queue_.clear();
    // A hard cut: all other clips stop at once and the target takes full weight without a fade.
    for (ClipState& s : states_)
        if (&s != target) halt(s);
    start(*target);
    target->weight = target->target = 1;
    target->fadeRate = 0;
    return true;
}

void Animation::crossFade(const std::string& name, float fadeLength) {
    ClipState* target = require(name);
    if (!target) return;
    queue_.clear();
    // Weight change per second. A fade of 0.25 s gives 4, so a frame of 0.05 s moves the weight by
    // 0.2 and the fade takes five frames. A length of zero or less gives 0, which means an
    // immediate cut.
    const float rate = fadeLength > 0 ? 1.0f / fadeLength : 0.0f;
    for (ClipState& s : states_) {
        if (&s == target || !s.playing) continue;
        s.target = 0;
        s.fadeRate = rate;
        if (rate == 0) halt(s);
    }
    // Must come before start(), which sets playing. A clip still fading out keeps its present
    // weight and rises from there, so the pose does not jump.
    if (!target->playing) target->weight = 0;
    start(*target);
    target->target = 1;
    target->fadeRate = rate;
    if (rate == 0) target->weight = 1;
}

void Animation::playQueued(const std::string& name) {
    if (!require(name)) return;
    if (!isPlaying())
        play(name);
    else
        queue_.push_back(name);
}

void Animation::stop() {
    queue_.clear();
    for (ClipState& s : states_) halt(s);
}

void Animation::stop(const std::string& name) {
    if (ClipState* s = find(name)) halt(*s);
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const ClipState& s) { return s.playing; });
}

bool Animation::isPlaying(const std::string& name) const {
    const ClipState* s = find(name);
    return s && s->playing;
}

float Animation::weight(const std::string& name) const {
    const ClipState* s = find(name);
    return s && s->playing ? s->weight : 0.0f;
}

float Animation::time(const std::string& name) const {
    const ClipState* s = find(name);
    return s && s->playing ? static_cast<float>(s->time) : 0.0f;
}

// Resetting the mixer invalidates the old bindings, so each state is bound again. Times and
// weights survive, and playback carries on where it was.
void Animation::rebind() {
    mixer_.reset();
    for (ClipState& s : states_) s.binding = mixer_.bind(transform(), s.clip);
}

void Animation::advance(ClipState& s, float dt, bool queueWaiting) {
    const double from = s.time;
    s.time += dt;
    const double length = s.clip->length;
    // A clip with neither weight nor a target above zero sends no events. One that is fading out
    // still does.
    if (s.weight > 0 || s.target > 0) {
        eventScratch_.clear();
        s.clip->collectEvents(from, s.time, s.clip->loop, s.fresh, eventScratch_);
        for (const AnimationEvent* e : eventScratch_) firing_.push_back(*e);
    }
    s.fresh = false;
    if (s.fadeRate > 0)
        s.weight = moveTowards(s.weight, s.target, s.fadeRate * dt);
    else
        s.weight = s.target;
    // A looping clip ends only when another waits in the queue, and then at its next loop
    // boundary. With length 2, going from 3.9 to 4.1 raises the whole loops from 1 to 2, so it
    // ends. Other clips end on reaching their length.
    s.ended = s.clip->loop ? queueWaiting && std::floor(s.time / length) > std::floor(from / length) : s.time >= length;
}

void Animation::pose() {
    if (mixer_.slotCount() == 0) return;
    bool any = false;
    mixer_.beginLayer();
    for (const ClipState& s : states_) {
        if (!s.playing || s.weight <= 0) continue;
        // A clip that ended is posed at exactly its last moment. A looping one has already run
        // past the boundary and would otherwise show its beginning.
        mixer_.add(s.binding, s.ended ? s.clip->length : s.clip->clipTime(s.time, s.clip->loop), s.weight);
        any = true;
    }
    if (!any) return; // nothing plays: the last pose stays
    mixer_.endLayer(1, true);
    mixer_.apply();
}

void Animation::startQueued() {
    if (queue_.empty() || isPlaying()) return;
    std::string next = queue_.front();
    queue_.pop_front();
    // play() clears the queue, so the remaining names are set aside first and put back afterwards.
    std::deque<std::string> rest;
    rest.swap(queue_);
    play(next);
    queue_ = std::move(rest);
}

void Animation::evaluate(float deltaTime) {
    collectDesignerClips();
    const float dt = std::max(0.0f, deltaTime);
    // Read once before the loop, so every state is advanced under the same condition.
    const bool queueWaiting = !queue_.empty();
    for (ClipState& s : states_)
        if (s.playing) advance(s, dt, queueWaiting);
    pose();
    // Clips that reached their end this frame were posed at it; now they stop.
    for (ClipState& s : states_) {
        // A clip that has faded out completely is halted here as well, not just one that reached
        // its end.
        if (s.playing && (s.ended || (s.target == 0 && s.weight == 0))) halt(s);
    }
    startQueued();
    std::vector<AnimationEvent> events;
    // Moved to a local list, so a handler that causes new events to be collected does not disturb
    // this loop. By now all states are settled, and handlers may start or stop clips.
    events.swap(firing_);
    for (const AnimationEvent& e : events) {
        // A handler may destroy this component, after which the remaining events are dropped.
        if (destroyed()) break;
        gameObject().sendMessage(e.function, e.argument);
    }
}

} // namespace engine
