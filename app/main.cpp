/*
 * Turns the command line into one kind of run and returns that run's result as the exit code.
 * Parse errors and unknown settings end it first with 2. Autoplay and replay come next, and what
 * remains goes by mode: help text, content validation, the desktop window or a headless run. In
 * automatic mode the window is chosen when the build has one and a display is found; otherwise the
 * run goes headless.
 */
#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/autoplay/AutoplayRunner.h"
#include "app/headless/HeadlessRunner.h"
#include "app/replay/Replayer.h"
#include "engine/content/Validator.h"
#include "engine/core/Log.h"
#include "game/mission/CampaignContent.h"
#ifdef LONGSHOT_HAVE_DESKTOP
#include "app/desktop/DesktopApp.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// A variable set to an empty string counts as no display. A build without LONGSHOT_HAVE_DESKTOP
// has no caller for this, hence the attribute.
[[maybe_unused]] bool displayPresent() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParsedCommandLine parsed = app::parseCommandLine(args);
    if (parsed.error.empty()) parsed.error = app::unknownSetting(parsed.options);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "longshot: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    // The automatic player plays headless unless the window is asked for, to watch it.
    if (options.autoplay && options.mode != app::Options::Mode::Desktop) return app::runAutoplay(options);
    // Tested before the mode, so a replay request wins even over help or validation.
    if (options.replay) return app::runReplay(options);
    bool window = false;
    switch (options.mode) {
    case app::Options::Mode::Help:
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    case app::Options::Mode::Validate:
        return engine::validateContent(options.paths, std::cout, game::campaignContent);
    case app::Options::Mode::Auto:
#ifdef LONGSHOT_HAVE_DESKTOP
        window = displayPresent() && app::windowSystemAvailable();
#endif
        break;
    case app::Options::Mode::Headless:
        break;
    case app::Options::Mode::Desktop:
        window = true;
        break;
    }
#ifdef LONGSHOT_HAVE_DESKTOP
    if (window) return app::runDesktop(options);
#else
    if (window) {
        std::fputs("longshot: this build has no window (configure with -DLONGSHOT_DESKTOP=ON)\n", stderr);
        return 2;
    }
#endif
    if (options.screenshot) {
        std::fputs("longshot: --screenshot needs a display (none found; try xvfb-run)\n", stderr);
        return 2;
    }
    return app::runHeadless(options);
}
