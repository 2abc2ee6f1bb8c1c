#pragma once

namespace kits {

// Marks the component that makes its object a character's root for the hit receivers below it
// (the game's damage controller): a receiver's rootObject defaults to the nearest such object
// upward.
class HitRoot {
public:
    virtual ~HitRoot() = default;
};

} // namespace kits
