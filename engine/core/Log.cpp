/*
 * Filters, sanitises and writes log lines to standard error, an optional file and an in-memory
 * capture. The threshold and file sit in one process-wide State, while the capture is looked up in
 * the current run's RunStatics at each use. A message passes the level test first, then
 * printable(), so all outputs receive the same escaped text.
 */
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

// Built on the first call, so logging works even from other static initialisers.
State& state() {
    static State s;
    return s;
}

struct Capture {
    bool on = false;
    std::vector<std::string> lines;
};
// Only the address matters: it is the key under which the capture is stored.
const char captureKey = 0;

// Null when no engine is running, so callers must test the result.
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

// The old file is closed first, so a failed open leaves no log file. Append mode keeps what the
// file already holds.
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
    // Gives callers a valid empty list to refer to when no engine is running.
    static const std::vector<std::string> none;
    const Capture* c = capture();
    return c ? c->lines : none;
}
void clearCaptured() {
    if (Capture* c = capture()) c->lines.clear();
}

namespace {

void escapeByte(std::string& out, unsigned char c) { out += fmt::format("\\x{:02x}", c); }

// Length of the well-formed UTF-8 sequence at `p` (2 to 4 bytes), or 0.
std::size_t utf8Length(std::string_view text, std::size_t p) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(p);
    std::size_t n = 0;
    unsigned lowest = 0;
    // 0xC0 and 0xC1 could only start overlong forms, hence the start at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2, lowest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3, lowest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4, lowest = 0x10000;
    else
        return 0;
    if (p + n > text.size()) return 0;
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    unsigned cp = lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(p + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(p + i) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if (cp < lowest || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    // The C1 controls (U+0080 to U+009F) steer some terminals as their single-byte forms do.
    if (cp <= 0x9F) return 0;
    return n;
}

} // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t p = 0; p < text.size();) {
        const auto c = static_cast<unsigned char>(text[p]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++p;
        } else if (const std::size_t n = c >= 0x80 ? utf8Length(text, p) : 0; n > 0) {
            out.append(text.substr(p, n));
            p += n;
        } else {
            // Only one byte is consumed, so decoding resumes at the next one: C2 9B comes out as
            // \xc2\x9b. A newline becomes \x0a, which keeps a message on one line.
            escapeByte(out, c);
            ++p;
        }
    }
    return out;
}

void write(Level level, std::string_view raw) {
    auto& s = state();
    if (level < s.level) return;
    const std::string message = printable(raw);
    std::cerr << '[' << label(level) << "] " << message << '\n';
    // Flushed per line, so the file is up to date when write() returns.
    if (s.file) *s.file << '[' << label(level) << "] " << message << '\n' << std::flush;
    // Captured lines hold the escaped message without its level label.
    if (Capture* c = capture(); c && c->on) c->lines.emplace_back(message);
}

} // namespace engine::log
