#pragma once

#include "engine/core/Object.h"
#include "engine/runtime/Routine.h"

#include <memory>
#include <vector>

namespace engine {

struct TimeState;

// Owns the frames of every running routine and resumes them when their waits are over, in the
// order they were started.
class RoutineRunner {
public:
    ~RoutineRunner();

    // Runs the routine's body up to its first wait; returns a null handle if it finished at once.
    RoutineHandle start(const Object& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Object& owner);
    bool running(RoutineHandle handle) const;

    // Resume every routine whose frame, game-time, real-time or condition wait is over.
    void resumeFrame(const TimeState& time);
    // Resume routines waiting for a physics step (after each step).
    void resumeFixedStep(const TimeState& time);

    std::size_t size() const;
    void clear();

private:
    struct State {
        std::uint64_t id = 0;
        Routine::Handle handle;
        std::shared_ptr<detail::LifeToken> owner;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
    };

    bool ready(const State& s, const TimeState& time) const;
    void resume(State& s);
    void finish(State& s);
    void compact();
    const State* find(std::uint64_t id) const;

    std::vector<std::unique_ptr<State>> routines_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0; // >0 while resuming: removal is deferred
};

} // namespace engine
