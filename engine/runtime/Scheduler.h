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

    // `repeat` < 0 runs once; otherwise the call repeats every `repeat` seconds after the first.
    void schedule(const Object& owner, std::optional<MemberKey> key, double delay, float repeat, std::function<void()> call,
                  Clock clock = Clock::Game);
    // The same for a member operation of `target` without a std::function: `thunk` calls it.
    using Thunk = void (*)(Object* target, const MemberKey& key);
    void scheduleMember(Object& target, const MemberKey& key, double delay, float repeat, Thunk thunk);
    void cancel(const Object& owner, const MemberKey& key);
    void cancelAll(const Object& owner);
    bool pending(const Object& owner, const MemberKey& key) const;
    bool pendingAny(const Object& owner) const;

    // Runs every entry due by the clocks of `time`, in due order (then scheduling order).
    void runDue(const TimeState& time);

    std::size_t size() const { return live_; }
    void clear();

private:
    // Entry data lives in slots; the heaps hold small (due, seq, slot) items so reordering is cheap.
    // Kept small: firing touches one slot per call. Calls that are not member operations keep
    // their std::function in calls_, at the same index.
    struct Slot {
        std::shared_ptr<detail::LifeToken> owner;
        MemberKey key;
        Thunk thunk = nullptr; // null: the call is calls_[slot]
        Object* target = nullptr;
        float repeat = -1;
        std::uint32_t generation = 0;
        bool live = false;
        bool hasKey = false;
    };
    struct Item {
        double due;
        std::uint64_t seq;
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct Later {
        bool operator()(const Item& a, const Item& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    };

    std::uint32_t allocate();
    void release(std::uint32_t slot);
    void push(int clock, double due, std::uint32_t slot);
    void runQueue(int clock, double now);
    bool ownedBy(const Slot& s, const Object& owner) const { return s.live && s.owner.get() == owner.lifeToken().get(); }

    std::vector<Slot> slots_;
    std::vector<std::function<void()>> calls_;
    std::vector<std::uint32_t> free_;
    std::vector<Item> queues_[2]; // binary heaps ordered by Later
    std::size_t live_ = 0;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t passLimit_ = 0; // items with seq >= this were added during the running pass
    double clockNow_[2] = {0, 0};
};

} // namespace engine
