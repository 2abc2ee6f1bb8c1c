/*
 * Runs coroutines as timed routines: the wait a routine leaves in its promise when it suspends
 * decides when it is resumed next. start takes over the coroutine frame and runs it to its first
 * wait; after that resumeFrame handles frame, clock, condition and routine waits, and
 * resumeFixedStep handles physics-step waits. A routine may start or stop routines, itself
 * included, while it runs, so entries are only marked finished then and compact erases them once
 * depth_ is back to zero.
 */
#include "engine/runtime/RoutineRunner.h"

#include "engine/core/Log.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

// Rethrown only to read the message. The coroutine then reaches its final suspend point, so resume
// sees done() and destroys the frame as after a normal return.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error("routine stopped by an exception: {}", e.what());
    } catch (...) {
        log::error("routine stopped by an unknown exception");
    }
}

RoutineRunner::~RoutineRunner() { clear(); }

RoutineHandle RoutineRunner::start(const Object& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto s = std::make_unique<State>();
    s->id = nextId_++;
    s->handle = h;
    s->owner = owner.lifeToken();
    // Stays valid even if the body starts more routines and routines_ reallocates, because the
    // vector holds pointers to the states.
    State& ref = *s;
    routines_.push_back(std::move(s));
    resume(ref);
    return ref.finished ? RoutineHandle{} : RoutineHandle{ref.id};
}

void RoutineRunner::resume(State& s) {
    ++depth_;
    s.running = true;
    s.handle.resume();
    s.running = false;
    --depth_;
    // A routine that stops itself is still executing at that moment, so its frame is destroyed
    // only here, once it has suspended.
    if (s.handle.done() || s.stopRequested) s.finished = true;
    if (s.finished && s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void RoutineRunner::finish(State& s) {
    if (s.finished) return;
    s.finished = true;
    if (!s.running && s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void RoutineRunner::stop(RoutineHandle handle) {
    for (auto& s : routines_)
        if (s->id == handle.id && !s->finished) {
            s->stopRequested = true;
            if (!s->running) finish(*s);
        }
    if (depth_ == 0) compact();
}

void RoutineRunner::stopAll(const Object& owner) {
    for (auto& s : routines_)
        if (s->owner.get() == owner.lifeToken().get() && !s->finished) {
            s->stopRequested = true;
            if (!s->running) finish(*s);
        }
    if (depth_ == 0) compact();
}

const RoutineRunner::State* RoutineRunner::find(std::uint64_t id) const {
    for (const auto& s : routines_)
        if (s->id == id) return s.get();
    return nullptr;
}

bool RoutineRunner::running(RoutineHandle handle) const {
    const State* s = find(handle.id);
    return s && !s->finished;
}

bool RoutineRunner::ready(const State& s, const TimeState& time) const {
    const RoutineWait& w = s.handle.promise().wait;
    // Even a zero-second wait or a condition that already holds lasts until a later frame.
    if (time.frameCount <= w.frame) return false;
    switch (w.kind) {
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::GameSeconds:
        return time.gameTime >= w.until;
    case RoutineWait::Kind::RealSeconds:
        return time.realTime >= w.until;
    case RoutineWait::Kind::FixedStep:
        return false;
    case RoutineWait::Kind::Until:
        return !w.predicate || w.predicate();
    case RoutineWait::Kind::Routine:
        // An id of zero or one already erased counts as over. If the awaited routine ends earlier
        // in this pass, the waiter resumes in the same pass; a waiter placed before it resumes a
        // frame later.
        return !running(RoutineHandle{w.routine});
    }
    return false;
}

void RoutineRunner::resumeFrame(const TimeState& time) {
    // Routines started during this pass already ran to their first wait; they wait for the next frame.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        State& s = *routines_[i];
        if (s.finished) continue;
        if (!s.owner || !s.owner->object) {
            finish(s);
            continue;
        }
        if (ready(s, time)) resume(s);
    }
    compact();
}

void RoutineRunner::resumeFixedStep(const TimeState& time) {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        State& s = *routines_[i];
        if (s.finished || !s.owner || !s.owner->object) continue;
        const RoutineWait& w = s.handle.promise().wait;
        // A routine suspended at step count 7 resumes at 8. Frames are not compared, so several
        // steps within one frame can resume it several times.
        if (w.kind == RoutineWait::Kind::FixedStep && time.fixedSteps > w.fixedStep) resume(s);
    }
    compact();
}

void RoutineRunner::compact() {
    if (depth_ > 0) return;
    std::erase_if(routines_, [](const std::unique_ptr<State>& s) {
        if (!s->finished) return false;
        if (s->handle) s->handle.destroy();
        return true;
    });
}

std::size_t RoutineRunner::size() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished; }));
}

void RoutineRunner::clear() {
    // Coroutine handles do not own their frames, so these are destroyed before the entries go.
    for (auto& s : routines_)
        if (s->handle) {
            s->handle.destroy();
            s->handle = {};
        }
    routines_.clear();
}

} // namespace engine
