#include "game/mission/MissionCountdown.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::MissionCountdown;

TEST(MissionCountdownTest, DisplayPadsMinutesAndWholeSeconds) {
    struct Case {
        float minutes, seconds;
        const char* shown;
    };
    for (Case c : {Case{4, 58.7f, "04:58"}, {0, 9.2f, "00:09"}, {12, 10.0f, "12:10"}, {0, -0.02f, "00:00"}})
        EXPECT_EQ(MissionCountdown::display(c.minutes, c.seconds), c.shown) << c.shown;
}

// One minute and two seconds at half a second a frame: the wrap frame shows nothing and starts the
// last minute at 59 s; the alarm sounds once at 10 s and the time runs out at 0.
TEST(MissionCountdownTest, MinutesOfFiftyNineSecondsOneAlarmThenTimeUp) {
    float minutes = 1, seconds = 2;
    bool alarmSounded = false;
    MissionCountdown countdown(minutes, seconds, alarmSounded);
    std::vector<std::string> shown;
    int alarms = 0, frames = 0;
    bool timeUp = false;
    while (!timeUp && frames < 1000) {
        const MissionCountdown::Step step = countdown.step(0.5f);
        ++frames;
        if (step.display) shown.push_back(*step.display);
        alarms += step.alarm;
        timeUp = step.timeUp;
        if (frames == 5) {
            EXPECT_FALSE(step.display) << "the wrap frame";
            EXPECT_EQ(minutes, 0.0f);
            EXPECT_EQ(seconds, 59.0f);
        }
    }
    EXPECT_TRUE(timeUp);
    EXPECT_EQ(frames, 4 + 1 + 118); // 2 s, the wrap, 59 s (the frame that reaches 0 finds it)
    EXPECT_EQ(alarms, 1);
    EXPECT_TRUE(alarmSounded);
    EXPECT_EQ(shown.front(), "01:01");
    EXPECT_EQ(shown[4], "00:58");
    EXPECT_EQ(shown.back(), "00:00");
}

} // namespace
