#pragma once

#include "app/CommandLine.h"

namespace app {

// Runs the game without a window at a fixed 1/30 s per frame and prints what happened.
int runHeadless(const Options& options);

} // namespace app
