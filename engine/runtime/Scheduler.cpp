#include "engine/runtime/Scheduler.h"

#include "engine/runtime/Time.h"

#include <algorithm>

namespace engine {

namespace {
bool ownedBy(const Scheduler::Entry& e, const Object& owner) { return e.owner.get() == owner.lifeToken().get(); }
} // namespace

double Scheduler::now(Clock clock) const { return clockNow_[clock == Clock::Game ? 0 : 1]; }

void Scheduler::schedule(const Object& owner, std::optional<MemberKey> key, double delay, float repeat,
                         std::function<void()> call, Clock clock) {
    auto& queue = queues_[clock == Clock::Game ? 0 : 1];
    Entry e;
    e.due = now(clock) + std::max(0.0, delay);
    e.seq = nextSeq_++;
    e.owner = owner.lifeToken();
    e.key = key;
    e.repeat = repeat;
    e.call = std::move(call);
    e.clock = clock;
    queue.push_back(std::move(e));
    std::push_heap(queue.begin(), queue.end(), Later{});
}

void Scheduler::cancel(const Object& owner, const MemberKey& key) {
    for (auto& queue : queues_) {
        auto dead = [&](const Entry& e) { return ownedBy(e, owner) && e.key && *e.key == key; };
        auto it = std::remove_if(queue.begin(), queue.end(), dead);
        if (it != queue.end()) {
            queue.erase(it, queue.end());
            std::make_heap(queue.begin(), queue.end(), Later{});
        }
    }
}

void Scheduler::cancelAll(const Object& owner) {
    for (auto& queue : queues_) {
        auto it = std::remove_if(queue.begin(), queue.end(), [&](const Entry& e) { return ownedBy(e, owner); });
        if (it != queue.end()) {
            queue.erase(it, queue.end());
            std::make_heap(queue.begin(), queue.end(), Later{});
        }
    }
}

bool Scheduler::pending(const Object& owner, const MemberKey& key) const {
    for (const auto& queue : queues_)
        for (const Entry& e : queue)
            if (ownedBy(e, owner) && e.key && *e.key == key) return true;
    return false;
}

bool Scheduler::pendingAny(const Object& owner) const {
    for (const auto& queue : queues_)
        for (const Entry& e : queue)
            if (ownedBy(e, owner) && e.key) return true;
    return false;
}

void Scheduler::runDue(const TimeState& time) {
    clockNow_[0] = time.gameTime;
    clockNow_[1] = time.realTime;
    passLimit_ = nextSeq_;
    runQueue(queues_[0], clockNow_[0]);
    runQueue(queues_[1], clockNow_[1]);
}

void Scheduler::runQueue(std::vector<Entry>& queue, double now) {
    std::vector<Entry> deferred; // added during this pass: next frame at the earliest
    while (!queue.empty() && queue.front().due <= now) {
        std::pop_heap(queue.begin(), queue.end(), Later{});
        Entry e = std::move(queue.back());
        queue.pop_back();
        if (e.seq >= passLimit_) {
            deferred.push_back(std::move(e));
            continue;
        }
        if (!e.owner || !e.owner->object) continue; // owner destroyed: the call dies with it
        if (e.repeat >= 0) {
            // Queued before the call so the call itself can cancel it; being newer than the pass,
            // it cannot run again before the next frame.
            Entry again = e;
            again.due = e.due + std::max(e.repeat, 1e-4f);
            again.seq = nextSeq_++;
            queue.push_back(std::move(again));
            std::push_heap(queue.begin(), queue.end(), Later{});
        }
        e.call();
    }
    for (Entry& e : deferred) {
        queue.push_back(std::move(e));
        std::push_heap(queue.begin(), queue.end(), Later{});
    }
}

void Scheduler::clear() {
    queues_[0].clear();
    queues_[1].clear();
}

} // namespace engine
