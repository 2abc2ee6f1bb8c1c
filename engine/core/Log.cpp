#include "engine/core/Log.h"

#include "engine/runtime/RunStatics.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace engine::log {
namespace {

// Where lines go is the process's (its standard error and log file); what a test or scenario
// captures is the running engine's.
struct State {
    Level level = Level::Info;
    std::unique_ptr<std::ofstream> file;
};

State& state() {
    static State s;
    return s;
}

struct Capture {
    bool on = false;
    std::vector<std::string> lines;
};
const char captureKey = 0;

Capture* capture() {
    RunStatics* run = engine::detail::currentRunStatics();
    return run ? &run->get<Capture>(&captureKey, [] { return Capture{}; }) : nullptr;
}

const char* label(Level level) {
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    case Level::Off:
        break;
    }
    return "";
}

} // namespace

void setLevel(Level level) { state().level = level; }
Level level() { return state().level; }

void setFile(const std::string& path) {
    auto& s = state();
    s.file.reset();
    if (path.empty()) return;
    s.file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*s.file) {
        s.file.reset();
        std::cerr << "[warning] cannot open log file " << path << "\n";
    }
}

void setCapture(bool on) {
    if (Capture* c = capture()) c->on = on;
}
const std::vector<std::string>& captured() {
    static const std::vector<std::string> none;
    const Capture* c = capture();
    return c ? c->lines : none;
}
void clearCaptured() {
    if (Capture* c = capture()) c->lines.clear();
}

void write(Level level, std::string_view message) {
    auto& s = state();
    if (level < s.level) return;
    std::cerr << '[' << label(level) << "] " << message << '\n';
    if (s.file) *s.file << '[' << label(level) << "] " << message << '\n' << std::flush;
    if (Capture* c = capture(); c && c->on) c->lines.emplace_back(message);
}

} // namespace engine::log
