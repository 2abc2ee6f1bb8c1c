#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
struct TimeState;

// The one writer of the time scale. The mission sets the base (normal speed 1, a world standing
// still 0, a result screen's near-stop 1e-7); effects (slow motion) ask for a scale of their own
// with a request that has an owner. The newest word wins: a live request made or renewed after
// the base was last set, else the base. A request ends when its owner releases it or is disabled
// or destroyed; then the next newest shows again.
class TimeScale {
public:
    explicit TimeScale(TimeState& time) : time_(time) {}

    void setBase(float scale); // negative values are clamped to 0
    float base() const { return base_.scale; }

    // Places or renews `owner`'s request and makes it the newest.
    void request(const Component& owner, float scale);
    void release(const Component& owner);
    bool hasRequest(const Component& owner) const;
    // The world runs at `owner`'s request.
    bool isNewest(const Component& owner) const;

    float value() const; // the scale in force
    std::size_t requestCount() const { return requests_.size(); }

private:
    struct Word {
        float scale = 1.0f;
        std::uint64_t order = 0;
        const Component* owner = nullptr;
        std::shared_ptr<detail::LifeToken> token;
    };
    const Word& newest() const;
    void apply();

    TimeState& time_;
    Word base_;
    std::vector<Word> requests_;
    std::uint64_t nextOrder_ = 1;
};

} // namespace engine
