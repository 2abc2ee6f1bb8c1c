/*
 * Decides which scale the world runs at and writes it to TimeState. The base and the requests draw
 * their order from one counter, and each change ends in apply(), which drops requests of dead
 * owners and stores the newest word.
 */
#include "engine/runtime/TimeScale.h"

#include "engine/core/Component.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace engine {

// Older requests stay listed but lose to the new base until their owners renew them.
void TimeScale::setBase(float scale) {
    base_.scale = std::max(0.0f, scale);
    base_.order = nextOrder_++;
    apply();
}

void TimeScale::request(const Component& owner, float scale) {
    // Erasing and appending, rather than editing in place, keeps requests_ sorted by order, which
    // newest() relies on.
    std::erase_if(requests_, [&](const Word& w) { return w.owner == &owner; });
    requests_.push_back(Word{std::max(0.0f, scale), nextOrder_++, &owner, owner.lifeToken()});
    apply();
}

void TimeScale::release(const Component& owner) {
    if (std::erase_if(requests_, [&](const Word& w) { return w.owner == &owner; })) apply();
}

bool TimeScale::hasRequest(const Component& owner) const {
    return std::any_of(requests_.begin(), requests_.end(), [&](const Word& w) { return w.owner == &owner; });
}

bool TimeScale::isNewest(const Component& owner) const { return newest().owner == &owner; }

float TimeScale::value() const { return newest().scale; }

// Requests are kept in the order made, so the newest live one is the last whose owner exists.
const TimeScale::Word& TimeScale::newest() const {
    // Base 1 (order 1), A 0.2 (order 2) and B 0.5 (order 3) give 0.5; releasing B gives 0.2;
    // setBase(0) then takes order 4 and gives 0.
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
        if (it->token->object && it->order > base_.order) return *it;
    return base_;
}

void TimeScale::apply() {
    std::erase_if(requests_, [](const Word& w) { return !w.token->object; });
    time_.timeScale = value();
}

} // namespace engine
