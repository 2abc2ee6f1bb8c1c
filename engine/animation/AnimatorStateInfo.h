#pragma once

#include <string>
#include <string_view>

namespace engine {

// Snapshot of a playing animator state. normalizedTime counts clip passes: 0.5 is half way,
// 2.25 a quarter into the third pass of a looping state; it keeps growing past 1 for states
// that do not loop as well (their pose holds the last key).
struct AnimatorStateInfo {
    std::string name; // empty when no state plays
    std::string tag;
    int stateIndex = -1;
    float normalizedTime = 0;
    float length = 0; // seconds of one pass at the state's speed
    float speed = 1;
    bool loop = false;

    bool isName(std::string_view stateName) const { return stateIndex >= 0 && name == stateName; }
    bool isTag(std::string_view stateTag) const { return stateIndex >= 0 && tag == stateTag; }
};

} // namespace engine
