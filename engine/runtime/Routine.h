#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for. Set by the awaitables below when the routine suspends.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, FixedStep, Until, Routine };
    Kind kind = Kind::NextFrame;
    double until = 0;                // GameSeconds / RealSeconds: clock value to reach
    std::function<bool()> predicate; // Until
    std::uint64_t routine = 0;       // Routine: id to wait for
    std::uint64_t frame = 0;         // frame in which the routine suspended
    std::uint64_t fixedStep = 0;     // fixed step counter at suspension

    static RoutineWait of(Kind k) {
        RoutineWait w;
        w.kind = k;
        return w;
    }
};

// A timed routine: a C++20 coroutine returning Routine, started with Component::startCoroutine.
// Its body runs at once up to the first co_await; waits are resumed by the engine between frames.
// Parameters are copied into the coroutine frame: pass values, not references to temporaries.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

// Identifies a running routine; zero means "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
std::uint64_t currentFrame();
std::uint64_t currentFixedStep();
double currentGameTime();
double currentRealTime();

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        wait.frame = currentFrame();
        wait.fixedStep = currentFixedStep();
        h.promise().wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};
} // namespace detail

// co_await nextFrame();  — resume in the next frame.
inline detail::WaitAwaiter nextFrame() { return {RoutineWait::of(RoutineWait::Kind::NextFrame)}; }

// co_await waitForSeconds(t);  — t seconds of game (scaled) time; stands still at time scale 0.
inline detail::WaitAwaiter waitForSeconds(double seconds) {
    RoutineWait w = RoutineWait::of(RoutineWait::Kind::GameSeconds);
    w.until = detail::currentGameTime() + seconds;
    return {std::move(w)};
}

// co_await waitForSecondsRealtime(t);  — t seconds of real time, whatever the time scale.
inline detail::WaitAwaiter waitForSecondsRealtime(double seconds) {
    RoutineWait w = RoutineWait::of(RoutineWait::Kind::RealSeconds);
    w.until = detail::currentRealTime() + seconds;
    return {std::move(w)};
}

// co_await waitForFixedUpdate();  — resume after the next physics step.
inline detail::WaitAwaiter waitForFixedUpdate() { return {RoutineWait::of(RoutineWait::Kind::FixedStep)}; }

// co_await waitUntil(pred);  — checked once per frame from the next frame on.
inline detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
    RoutineWait w = RoutineWait::of(RoutineWait::Kind::Until);
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

// co_await waitFor(handle);  — until another routine has finished or been stopped.
inline detail::WaitAwaiter waitFor(RoutineHandle other) {
    RoutineWait w = RoutineWait::of(RoutineWait::Kind::Routine);
    w.routine = other.id;
    return {std::move(w)};
}

} // namespace engine
