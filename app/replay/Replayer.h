#pragma once

#include "app/CommandLine.h"
#include "app/replay/Recording.h"

#include <string>
#include <vector>

namespace app {

struct ReplayResult {
    bool matched = false;
    long frames = 0; // played
    int checks = 0;  // state checks that held
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    std::string difference;            // the first one: the frame and what differs
    std::vector<std::string> warnings; // the content or the build is not the recording's
};

// Plays a recording back headless on a profile of its own (the recorded starting values): the
// recorded input before each frame, each frame of its recorded real length, and after the frames
// the recording checked, the same state check, stopping at the first that differs.
ReplayResult replay(const Recording& recording);

// --replay FILE: reads, replays and reports. 0 when every check held, 1 on a difference, 2 when
// the file cannot be read.
int runReplay(const Options& options);

} // namespace app
