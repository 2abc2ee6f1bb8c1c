/*
 * Runs delayed and repeating calls on behalf of objects, on a game clock and a real clock, each
 * with its own heap that keeps the earliest due call on top. A call's data sits in a reusable
 * slot, and its heap item names the slot and its generation; cancelling releases the slot and
 * leaves the item to be dropped when popped. Delays count from the clock values of the last
 * runDue, not from the moment of scheduling.
 */
#include "engine/runtime/Scheduler.h"

#include "engine/runtime/Time.h"

#include <algorithm>

namespace engine {

std::uint32_t Scheduler::allocate() {
    if (!free_.empty()) {
        std::uint32_t s = free_.back();
        free_.pop_back();
        return s;
    }
    slots_.emplace_back();
    calls_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

void Scheduler::release(std::uint32_t slot) {
    Slot& s = slots_[slot];
    if (!s.live) return;
    s.live = false;
    s.owner.reset();
    if (!s.thunk) calls_[slot] = nullptr;
    // schedule does not set thunk, so a reused slot must come back without one, or the old thunk
    // would run in place of the new call.
    s.thunk = nullptr;
    s.hasKey = false;
    ++s.generation; // heap items still naming this slot are now stale
    free_.push_back(slot);
    --live_;
}

void Scheduler::push(int clock, double due, std::uint32_t slot) {
    auto& queue = queues_[clock];
    queue.push_back(Item{due, nextSeq_++, slot, slots_[slot].generation});
    std::push_heap(queue.begin(), queue.end(), Later{});
}

void Scheduler::schedule(const Object& owner, std::optional<MemberKey> key, double delay, float repeat,
                         std::function<void()> call, Clock clock) {
    const int c = clock == Clock::Game ? 0 : 1;
    std::uint32_t slot = allocate();
    Slot& s = slots_[slot];
    s.owner = owner.lifeToken();
    s.hasKey = key.has_value();
    if (key) s.key = *key;
    calls_[slot] = std::move(call);
    s.repeat = repeat;
    s.live = true;
    ++live_;
    push(c, clockNow_[c] + std::max(0.0, delay), slot);
}

void Scheduler::scheduleMember(Object& target, const MemberKey& key, double delay, float repeat, Thunk thunk) {
    std::uint32_t slot = allocate();
    Slot& s = slots_[slot];
    s.owner = target.lifeToken();
    s.key = key;
    s.hasKey = true;
    s.thunk = thunk;
    s.target = &target;
    s.repeat = repeat;
    s.live = true;
    ++live_;
    push(0, clockNow_[0] + std::max(0.0, delay), slot);
}

void Scheduler::cancel(const Object& owner, const MemberKey& key) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (ownedBy(slots_[i], owner) && slots_[i].hasKey && slots_[i].key == key) release(i);
}

void Scheduler::cancelAll(const Object& owner) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (ownedBy(slots_[i], owner)) release(i);
}

bool Scheduler::pending(const Object& owner, const MemberKey& key) const {
    // Freed slots cannot match, because release clears hasKey. A one-shot call is released before
    // it runs, so it no longer counts as pending inside itself.
    for (const Slot& s : slots_)
        if (ownedBy(s, owner) && s.hasKey && s.key == key) return true;
    return false;
}

bool Scheduler::pendingAny(const Object& owner) const {
    for (const Slot& s : slots_)
        if (ownedBy(s, owner) && s.hasKey) return true;
    return false;
}

void Scheduler::runDue(const TimeState& time) {
    clockNow_[0] = time.gameTime;
    clockNow_[1] = time.realTime;
    // With nextSeq_ at 20, items up to 19 may run in this pass; a call scheduled by one of them
    // gets 20 or more and waits, even with zero delay and in either queue.
    passLimit_ = nextSeq_;
    runQueue(0, clockNow_[0]);
    runQueue(1, clockNow_[1]);
}

void Scheduler::runQueue(int clock, double now) {
    auto& queue = queues_[clock];
    std::vector<Item> deferred; // added during this pass: next frame at the earliest
    while (!queue.empty() && queue.front().due <= now) {
        std::pop_heap(queue.begin(), queue.end(), Later{});
        Item item = queue.back();
        queue.pop_back();
        Slot& slot = slots_[item.slot];
        if (!slot.live || slot.generation != item.generation) continue; // cancelled
        if (item.seq >= passLimit_) {
            // Pushed back at once, the item would return to the front and the loop would not end.
            deferred.push_back(item);
            continue;
        }
        if (!slot.owner || !slot.owner->object) { // owner destroyed: the call dies with it
            release(item.slot);
            continue;
        }
        if (slot.thunk) {
            // Copied first, since the called code may schedule more and make slots_ reallocate.
            Thunk thunk = slot.thunk;
            Object* target = slot.target;
            MemberKey key = slot.key;
            // A negative repeat means one-shot. Otherwise the next time counts from the due time,
            // not from now: due 2.0, repeat 0.5 and now 2.6 give 2.5, which runs in the next pass,
            // so missed repeats are caught up one per pass.
            if (slot.repeat >= 0)
                push(clock, item.due + std::max(slot.repeat, 1e-4f), item.slot);
            else
                release(item.slot);
            thunk(target, key);
            continue;
        }
        std::function<void()> call;
        if (slot.repeat >= 0) {
            // Requeued before the call so the call itself can cancel it; being newer than the pass,
            // it cannot run again before the next frame.
            call = calls_[item.slot];
            push(clock, item.due + std::max(slot.repeat, 1e-4f), item.slot);
        } else {
            // Moved out before release, which empties the stored function.
            call = std::move(calls_[item.slot]);
            release(item.slot);
        }
        call();
    }
    for (const Item& item : deferred) {
        queue.push_back(item);
        std::push_heap(queue.begin(), queue.end(), Later{});
    }
}

void Scheduler::clear() {
    // The queues must be emptied along with the slots: new slots start their generations over, so
    // a leftover item could match one.
    queues_[0].clear();
    queues_[1].clear();
    slots_.clear();
    calls_.clear();
    free_.clear();
    live_ = 0;
}

} // namespace engine
