#include "engine/core/Log.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace engine::log {
namespace {

struct State {
    Level level = Level::Info;
    std::unique_ptr<std::ofstream> file;
    bool capture = false;
    std::vector<std::string> lines;
};

State& state() {
    static State s;
    return s;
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

void setCapture(bool on) { state().capture = on; }
const std::vector<std::string>& captured() { return state().lines; }
void clearCaptured() { state().lines.clear(); }

void write(Level level, std::string_view message) {
    auto& s = state();
    if (level < s.level) return;
    std::cerr << '[' << label(level) << "] " << message << '\n';
    if (s.file) *s.file << '[' << label(level) << "] " << message << '\n' << std::flush;
    if (s.capture) s.lines.emplace_back(message);
}

} // namespace engine::log
