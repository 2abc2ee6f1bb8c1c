#pragma once

#include <cstdio>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// Lines below this level are dropped. Default: Info.
void setLevel(Level level);
Level level();

// Also append every line to this file (the desktop game's log). Empty path closes it.
void setFile(const std::string& path);

// Lines are also kept in memory for tests and scenario checks when capture is on; capture and
// its lines belong to the running engine (without one nothing is captured).
void setCapture(bool on);
const std::vector<std::string>& captured();
void clearCaptured();

// Text as it may reach a terminal or a log file: control characters (C0, DEL, C1) and bytes that
// are not UTF-8 are written as \xNN, so a player's name cannot send escape sequences. Printable
// UTF-8 passes unchanged.
std::string printable(std::string_view text);

// Writes one line; the message goes through printable() first.
void write(Level level, std::string_view message);

template <class... A> void debug(fmt::format_string<A...> f, A&&... a) {
    if (level() <= Level::Debug) write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void info(fmt::format_string<A...> f, A&&... a) {
    if (level() <= Level::Info) write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void warn(fmt::format_string<A...> f, A&&... a) {
    if (level() <= Level::Warning) write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void error(fmt::format_string<A...> f, A&&... a) {
    if (level() <= Level::Error) write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

} // namespace engine::log
