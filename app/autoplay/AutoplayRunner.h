#pragma once

#include "app/CommandLine.h"
#include "app/autoplay/AutoPlayer.h"

#include <string>
#include <vector>

namespace app {

// A level the automatic player can be sent to: a gameplay scene and, for the story campaigns,
// the level of it (from 1; 0 for survival and PVP, which have no level choice).
struct LevelToPlay {
    std::string scene;
    int level = 0;

    std::string label() const;
};

// Every shipped level: the story levels whose mission content exists, then survival and PVP.
std::vector<LevelToPlay> shippedLevels();

struct LevelOutcome {
    LevelToPlay level;
    PlayGoal goal = PlayGoal::Win;
    MissionView::Screen reached = MissionView::Screen::None;
    double gameSeconds = 0.0; // when the result screen came up, or when the player gave up
    double wallSeconds = 0.0;
    long frames = 0;
    PlayStats stats;
    std::string plan; // the last thing it was doing
    bool startFailed = false;
    bool nothingToPlay = false; // no enemy, no waves and no clock: given up early
    bool playerFell = false;
    bool achieved = false; // the result the level was sent for

    // "StoryOne_Levels level 1 (win): success screen after 7.37 s of game time; 1 shot, 1 hit, 0 head shots"
    std::string line() const;
};

// Plays one level headless with the automatic player, on a profile of its own unless the options
// name one, at a fixed 1/30 s per frame as fast as the machine allows. `options` gives the seed.
LevelOutcome playLevel(const Options& options, const LevelToPlay& level, PlayGoal goal);

// --autoplay: the level of --scene/--level, or every shipped level with --all; one line each and
// a summary. 0 when every level reached the result it was sent for, 1 otherwise, 2 for bad flags.
int runAutoplay(const Options& options);

} // namespace app
