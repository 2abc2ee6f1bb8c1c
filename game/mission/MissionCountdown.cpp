/*
 * Counts a minutes-and-seconds clock down one frame at a time and reports the new text, the single
 * alarm and the end. The state stays in the owner's fields, so a change made there takes effect at
 * the next step.
 */
#include "game/mission/MissionCountdown.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

MissionCountdown::Step MissionCountdown::step(float delta) {
    Step out;
    if (seconds_ > 0) {
        seconds_ -= delta;
        out.display = display(minutes_, seconds_);
    } else {
        // Wrapping sets no display: 2:00 becomes 1:59 here, and the text follows on the next step.
        seconds_ = 59;
        if (minutes_ >= 1) {
            minutes_ -= 1;
        } else {
            seconds_ = 0;
            minutes_ = 0;
        }
    }
    if (minutes_ <= 0 && seconds_ <= 10 && !alarmSounded_) {
        alarmSounded_ = true;
        out.alarm = true;
    }
    // Remains true on later steps too, since an expired clock is held at zero.
    out.timeUp = minutes_ <= 0 && seconds_ <= 0;
    return out;
}

// The last step of a minute can take the seconds just below 0, which shows as 0.
std::string MissionCountdown::display(float minutes, float seconds) {
    std::string m = fmt::format("{}", minutes);
    if (minutes < 10) m = "0" + m;
    seconds = std::max(seconds, 0.0f);
    std::string s = std::to_string(static_cast<long long>(std::floor(seconds)));
    if (seconds < 10) s = "0" + s;
    return m + ":" + s;
}

} // namespace game
