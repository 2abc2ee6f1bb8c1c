#include "app/CommandLine.h"
#include "app/headless/HeadlessRunner.h"
#include "engine/content/Validator.h"
#include "engine/core/Log.h"

#include <iostream>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParsedCommandLine parsed = app::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "longshot: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    switch (options.mode) {
    case app::Options::Mode::Help:
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    case app::Options::Mode::Validate: return engine::validateContent(options.paths, std::cout);
    case app::Options::Mode::Auto:
    case app::Options::Mode::Headless:
    case app::Options::Mode::Desktop:
        break;
    }
    return app::runHeadless(options);
}
