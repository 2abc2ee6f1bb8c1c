#pragma once

#include <optional>
#include <string>

namespace game {

// The countdown of a time-limited level. Each displayed minute lasts 59 seconds (plus the frame
// of the wrap), as designed; the alarm sounds once in the last ten seconds and the time runs out
// at zero. It counts on the mission controller's own fields, which the level sets and others read.
class MissionCountdown {
public:
    MissionCountdown(float& minutes, float& seconds, bool& alarmSounded)
        : minutes_(minutes), seconds_(seconds), alarmSounded_(alarmSounded) {}

    struct Step {
        std::optional<std::string> display; // the new text of the clock, when this step shows one
        bool alarm = false;                 // the last-seconds alarm sounds now
        bool timeUp = false;                // the time has run out
    };
    // One frame of `delta` seconds of game time.
    Step step(float delta);

    // "mm:ss": the minutes as the float's shortest decimal text (4 gives "4"), the seconds as a
    // whole number, each with a "0" in front below 10.
    static std::string display(float minutes, float seconds);

private:
    float& minutes_;
    float& seconds_;
    bool& alarmSounded_;
};

} // namespace game
