#pragma once

#include "engine/core/Object.h"
#include "engine/runtime/MemberKey.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct TimeState;

// Delayed calls: one time-ordered queue per clock. Each entry belongs to an object (usually the
// component whose operation it calls) and silently dies with it. An entry scheduled while the
// queue is being run waits at least until the next frame.
class Scheduler {
public:
    enum class Clock { Game, Real };

    struct Entry {
        double due = 0;
        std::uint64_t seq = 0;
        std::shared_ptr<detail::LifeToken> owner;
        std::optional<MemberKey> key;
        float repeat = -1; // seconds between repeats; negative: once
        std::function<void()> call;
        Clock clock = Clock::Game;
    };

    // `repeat` < 0 runs once; otherwise the call repeats every `repeat` seconds after the first.
    void schedule(const Object& owner, std::optional<MemberKey> key, double delay, float repeat, std::function<void()> call,
                  Clock clock = Clock::Game);
    void cancel(const Object& owner, const MemberKey& key);
    void cancelAll(const Object& owner);
    bool pending(const Object& owner, const MemberKey& key) const;
    bool pendingAny(const Object& owner) const;

    // Runs every entry due by the clocks of `time`, in due order (then scheduling order).
    void runDue(const TimeState& time);

    std::size_t size() const { return queues_[0].size() + queues_[1].size(); }
    void clear();

private:
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    };
    void runQueue(std::vector<Entry>& queue, double now);
    double now(Clock clock) const;

    std::vector<Entry> queues_[2]; // binary heaps ordered by Later
    std::uint64_t nextSeq_ = 1;
    std::uint64_t passLimit_ = 0; // entries with seq >= this were added during the running pass
    double clockNow_[2] = {0, 0};
};

} // namespace engine
