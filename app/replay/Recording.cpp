/*
 * Converts recordings between memory and a line-based text form, in both directions. The format
 * functions produce complete lines that a writer can append as a run goes on. parseRecording cuts
 * off an unfinished last line and hands the rest to Parser, which splits each line into words and
 * picks a handler by the first one. Order carries meaning: events wait for the next frames line
 * and join its first frame, while body and pref lines attach to the latest check. The first bad
 * line stops the parse with its number and a message.
 */
#include "app/replay/Recording.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <sstream>

namespace app {

namespace {

constexpr const char* kMagic = "longshot-recording";
constexpr int kVersion = 1;
constexpr std::size_t kMaxFrames = 10000000; // over 46 hours at 60 frames a second

constexpr std::pair<engine::InputDevice, const char*> kDevices[] = {{engine::InputDevice::KeyboardMouse, "keyboard-mouse"},
                                                                    {engine::InputDevice::Touch, "touch"},
                                                                    {engine::InputDevice::Gamepad, "gamepad"}};

const char* deviceName(engine::InputDevice d) {
    for (auto [device, name] : kDevices)
        if (device == d) return name;
    return "keyboard-mouse";
}

// Keeps the text on one line: a line break becomes a backslash and n, because the parser reads
// line by line and would otherwise split the record. words undoes the escapes.
std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + '"';
}

// Exact: a float or double written in hexadecimal reads back bit for bit.
std::string exact(double v) { return fmt::format("{:a}", v); }

// "profile int "Cash" 100" and the like.
std::string preferenceLine(const char* keyword, const engine::PreferenceEntry& e) {
    const std::string key = quoted(e.key);
    if (auto* i = std::get_if<int>(&e.value)) return fmt::format("{} int {} {}\n", keyword, key, *i);
    if (auto* f = std::get_if<float>(&e.value)) return fmt::format("{} float {} {}\n", keyword, key, exact(*f));
    return fmt::format("{} string {} {}\n", keyword, key, quoted(std::get<std::string>(e.value)));
}

// Starts with a space so that formatEvent can append it straight after the operation. A value of
// another type gives no text, and the control line then has four words instead of six.
std::string argumentText(const engine::Value& v) {
    if (auto* f = std::get_if<float>(&v)) return " float " + exact(*f);
    if (auto* i = std::get_if<int>(&v)) return " int " + std::to_string(*i);
    if (auto* b = std::get_if<bool>(&v)) return std::string(" bool ") + (*b ? "true" : "false");
    if (auto* s = std::get_if<std::string>(&v)) return " string " + quoted(*s);
    return {};
}

// Words of a line: bare words end at a space; quoted ones keep spaces, with \" \\ \n escapes.
bool words(const std::string& line, std::vector<std::string>& out) {
    std::size_t i = 0;
    while (i < line.size()) {
        // A carriage return counts as a space, so files with Windows line ends read the same.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string word;
        // A quote opens quoted text only at the start of a word; inside a bare word it is an
        // ordinary character. An empty pair of quotes yields an empty word, so an empty value
        // still counts as an operand.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Taking the next character here keeps an escaped quote from closing the word.
                // Only n changes its meaning; other characters stand for themselves.
                if (c == '\\' && i < line.size()) {
                    c = line[i++];
                    if (c == 'n') c = '\n';
                }
                word += c;
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        out.push_back(std::move(word));
    }
    return true;
}

// strtod reads decimal as well as the hexadecimal form that exact writes, such as 0x1.8p+1 for 3.
// It must use up the whole word, so 1.5x fails, and the finite test turns away inf, nan and
// overflow.
bool toDouble(const std::string& w, double& out) {
    if (w.empty()) return false;
    char* end = nullptr;
    out = std::strtod(w.c_str(), &end);
    return end == w.c_str() + w.size() && std::isfinite(out);
}

bool toFloat(const std::string& w, float& out) {
    double d = 0;
    // The range is tested before the cast because converting a double beyond float's range is
    // undefined behaviour.
    if (!toDouble(w, d) || std::abs(d) > 3.4e38) return false;
    out = static_cast<float>(d);
    return true;
}

// The whole word must be a number that fits T: from_chars reports overflow and takes no leading
// space or plus sign. For 12x it has already stored 12 in out when this returns false, so out must
// not be used after a failure.
template <class T> bool toInteger(const std::string& w, T& out, int base = 10) {
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out, base);
    return !w.empty() && ec == std::errc() && p == w.data() + w.size();
}

// Sixteen digits match the zero-padded width formatCheck writes, so a shortened hash is refused.
bool toHash(const std::string& w, std::uint64_t& out) { return w.size() == 16 && toInteger(w, out, 16); }

// A profile value or a call argument written as TYPE VALUE.
bool typedValue(const std::string& type, const std::string& text, engine::PreferenceValue& out) {
    if (type == "int") {
        int i = 0;
        if (!toInteger(text, i)) return false;
        out = i;
    } else if (type == "float") {
        float f = 0;
        if (!toFloat(text, f)) return false;
        out = f;
    } else if (type == "string") {
        out = text;
    } else {
        return false;
    }
    return true;
}

// Adds bool to the types typedValue reads. The visit copies the held value with its own type, so
// an int argument stays an int.
bool typedArgument(const std::string& type, const std::string& text, engine::Value& out) {
    if (type == "bool") {
        if (text != "true" && text != "false") return false;
        out = text == "true";
        return true;
    }
    engine::PreferenceValue v;
    if (!typedValue(type, text, v)) return false;
    std::visit([&](auto& x) { out = x; }, v);
    return true;
}

// Good for one parse: the recording is moved out at the end, and the line number and started flag
// are not reset.
class Parser {
public:
    explicit Parser(std::string& error) : error_(error) {}

    std::optional<Recording> parse(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            ++number_;
            std::vector<std::string> w;
            if (!words(line, w)) return fail("unterminated quoted text");
            // Blank lines are skipped but still counted, so messages give the true line number and
            // the header may follow some.
            if (w.empty()) continue;
            if (number_ == 1 || !started_) {
                if (!header(w)) return std::nullopt;
                continue;
            }
            if (!item(w)) return std::nullopt;
        }
        if (!started_) return fail("not a recording (it must begin with \"longshot-recording 1\")");
        // Events are written before their frame appears in a frames line, so a run cut short can
        // end with events alone. They get one extra frame, as long as the last one, or 1/30 second
        // if there is none.
        if (!pending_.empty()) rec_.frames.push_back({pendingDelta(), std::move(pending_)});
        return std::move(rec_);
    }

private:
    std::nullopt_t fail(std::string why) {
        error_ = fmt::format("line {}: {}", number_, why);
        return std::nullopt;
    }
    bool failed(std::string why) {
        fail(std::move(why));
        return false;
    }
    double pendingDelta() const { return rec_.frames.empty() ? 1.0 / 30.0 : rec_.frames.back().delta; }

    bool header(const std::vector<std::string>& w) {
        int version = 0;
        if (w.size() != 2 || w[0] != kMagic || !toInteger(w[1], version))
            return failed("not a recording (it must begin with \"longshot-recording 1\")");
        if (version != kVersion)
            return failed(fmt::format("recording format {} is not one this game reads ({})", version, kVersion));
        started_ = true;
        return true;
    }

    // Handles one line after the header. The comma expressions store a value and yield true, so a
    // line is tested and stored in one step. The end mark has no effect and its absence is no
    // error, which lets an interrupted recording load. Words not known here are left to event.
    bool item(std::vector<std::string>& w) {
        const std::string& what = w[0];
        const std::size_t n = w.size();
        if (what == "seed") return n == 2 && toInteger(w[1], rec_.seed) ? true : failed("expected: seed NUMBER");
        if (what == "content") return n == 2 ? (rec_.content = w[1], true) : failed("expected: content HASH");
        if (what == "build") return n == 2 ? (rec_.build = w[1], true) : failed("expected: build \"TEXT\"");
        if (what == "start") return n == 2 && toInteger(w[1], rec_.startScene) ? true : failed("expected: start BUILD-INDEX");
        if (what == "profile" || what == "pref") return preference(w);
        if (what == "setting")
            return n == 3 ? (rec_.settings.emplace_back(w[1], w[2]), true) : failed("expected: setting \"KEY\" \"VALUE\"");
        if (what == "frames") return frames(w);
        if (what == "check") return check(w);
        if (what == "body") return body(w);
        if (what == "end") return true;
        return event(w);
    }

    bool preference(const std::vector<std::string>& w) {
        engine::PreferenceValue v;
        // The word count is tested first, which keeps the later indexes in range; the other
        // handlers rely on the same order.
        if (w.size() != 4 || !typedValue(w[1], w[3], v)) return failed("expected: " + w[0] + " int|float|string \"KEY\" VALUE");
        if (w[0] == "profile") {
            rec_.profile.push_back({w[2], std::move(v)});
        } else {
            if (rec_.checks.empty()) return failed("a pref line belongs to a check");
            rec_.checks.back().profileChanges.push_back({w[2], std::move(v)});
        }
        return true;
    }

    // The limit is compared with the room left, which cannot wrap because each accepted line keeps
    // the total at or below kMaxFrames. With 9999990 frames held, a count of 10 passes and 11
    // fails.
    bool frames(const std::vector<std::string>& w) {
        long count = 0;
        double delta = 0;
        if (w.size() != 3 || !toInteger(w[1], count) || count < 1 || !toDouble(w[2], delta) || delta < 0)
            return failed("expected: frames COUNT SECONDS");
        // Every frame is held in memory: a damaged count must not ask for more than a long run needs.
        if (static_cast<std::size_t>(count) > kMaxFrames - rec_.frames.size())
            return failed(fmt::format("more than {} frames: not a recording this game wrote", kMaxFrames));
        // Only the first frame takes the waiting events; with a count of 3, two frames without
        // input follow. pending_ must end up empty, or the same input would reach the next frames
        // line too.
        rec_.frames.push_back({delta, std::move(pending_)});
        pending_.clear();
        for (long i = 1; i < count; ++i) rec_.frames.push_back({delta, {}});
        return true;
    }

    // The keywords at the even positions from 2 to 12 are checked along with the values, so a line
    // with fields missing or swapped is refused rather than misread.
    bool check(const std::vector<std::string>& w) {
        StateCheck c;
        double scale = 0;
        if (w.size() != 14 || !toInteger(w[1], c.frame) || w[2] != "time" || !toDouble(w[3], c.gameTime) || w[4] != "scale" ||
            !toDouble(w[5], scale) || w[6] != "scene" || w[8] != "transforms" || !toHash(w[9], c.transforms) ||
            w[10] != "health" || !toHash(w[11], c.health) || w[12] != "profile" || !toHash(w[13], c.profile))
            return failed("expected: check FRAME time T scale S scene NAME transforms HASH health HASH profile HASH");
        c.timeScale = static_cast<float>(scale);
        c.scene = w[7];
        rec_.checks.push_back(std::move(c));
        return true;
    }

    bool body(const std::vector<std::string>& w) {
        StateCheck::Body b;
        if (w.size() != 6 || !toInteger(w[2], b.hp) || !toFloat(w[3], b.x) || !toFloat(w[4], b.y) || !toFloat(w[5], b.z))
            return failed("expected: body \"NAME\" HP X Y Z");
        if (rec_.checks.empty()) return failed("a body line belongs to a check");
        b.name = w[1];
        rec_.checks.back().bodies.push_back(std::move(b));
        return true;
    }

    bool event(const std::vector<std::string>& w) {
        using K = InputEvent::Kind;
        InputEvent e;
        const std::string& what = w[0];
        const std::size_t n = w.size();
        if (what == "axis" || what == "drag") {
            e.kind = what == "axis" ? K::Axis : K::Drag;
            if (n != 3 || !toFloat(w[2], e.value)) return failed("expected: " + what + " \"NAME\" VALUE");
            e.name = w[1];
        } else if (what == "button") {
            e.kind = K::Button;
            if (n != 3 || (w[2] != "down" && w[2] != "up")) return failed("expected: button \"NAME\" down|up");
            e.name = w[1];
            e.down = w[2] == "down";
        } else if (what == "key") {
            e.kind = K::Key;
            // With a wrong word count key stays empty, and the test below then stops before it
            // reads w[2].
            const auto key = n == 3 ? engine::keyCodeFromName(w[1]) : std::nullopt;
            if (!key || (w[2] != "down" && w[2] != "up")) return failed("expected: key NAME down|up");
            e.key = *key;
            e.down = w[2] == "down";
        } else if (what == "release-all") {
            e.kind = K::ReleaseAll;
        } else if (what == "control") {
            e.kind = K::Control;
            if ((n != 4 && n != 6) || (n == 6 && !typedArgument(w[4], w[5], e.argument)))
                return failed("expected: control \"PATH\" TYPE OPERATION [int|float|bool|string VALUE]");
            e.name = w[1];
            e.component = w[2];
            e.operation = w[3];
        } else if (what == "pause") {
            e.kind = K::Pause;
            if (n != 2 || (w[1] != "on" && w[1] != "off")) return failed("expected: pause on|off");
            e.down = w[1] == "on";
        } else if (what == "device") {
            e.kind = K::Device;
            bool known = false;
            for (auto [device, name] : kDevices)
                if (n == 2 && w[1] == name) e.device = device, known = true;
            if (!known) return failed("expected: device keyboard-mouse|touch|gamepad");
        } else if (what == "screen") {
            e.kind = K::Screen;
            if (n != 3 || !toInteger(w[1], e.width) || !toInteger(w[2], e.height) || e.width <= 0 || e.height <= 0)
                return failed("expected: screen WIDTH HEIGHT");
        } else {
            // An unknown word stops the parse instead of being skipped, since a dropped input
            // could make the replay differ from the run.
            return failed("unknown line '" + what + "'");
        }
        pending_.push_back(std::move(e));
        return true;
    }

    std::string& error_;
    Recording rec_;
    std::vector<InputEvent> pending_;
    int number_ = 0;
    bool started_ = false;
};

} // namespace

std::string formatHeader(const Recording& r) {
    std::string s = fmt::format("{} {}\nseed {}\ncontent {}\nbuild {}\nstart {}\n", kMagic, kVersion, r.seed, r.content,
                                quoted(r.build), r.startScene);
    for (const auto& e : r.profile) s += preferenceLine("profile", e);
    for (const auto& [key, value] : r.settings) s += fmt::format("setting {} {}\n", quoted(key), quoted(value));
    return s;
}

std::string formatEvent(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::Axis:
        return fmt::format("axis {} {}\n", quoted(e.name), exact(e.value));
    case K::Drag:
        return fmt::format("drag {} {}\n", quoted(e.name), exact(e.value));
    case K::Button:
        return fmt::format("button {} {}\n", quoted(e.name), e.down ? "down" : "up");
    case K::Key:
        return fmt::format("key {} {}\n", engine::keyCodeName(e.key), e.down ? "down" : "up");
    case K::ReleaseAll:
        return "release-all\n";
    case K::Control:
        // The component and operation are written bare, so each must be a single word: a space
        // inside would change the word count Parser::event tests.
        return fmt::format("control {} {} {}{}\n", quoted(e.name), e.component, e.operation, argumentText(e.argument));
    case K::Pause:
        return fmt::format("pause {}\n", e.down ? "on" : "off");
    case K::Screen:
        return fmt::format("screen {} {}\n", e.width, e.height);
    case K::Device:
        return fmt::format("device {}\n", deviceName(e.device));
    }
    return {};
}

// The length is written exactly because rounding it would let game time drift from the recorded
// run.
std::string formatFrames(long count, double delta) { return fmt::format("frames {} {}\n", count, exact(delta)); }

std::string formatCheck(const StateCheck& c) {
    std::string s = fmt::format("check {} time {} scale {} scene {} transforms {:016x} health {:016x} profile {:016x}\n", c.frame,
                                exact(c.gameTime), exact(c.timeScale), quoted(c.scene), c.transforms, c.health, c.profile);
    // Positions are rounded to four decimals, unlike the exact times above: 1.23456 reads back as
    // about 1.2346.
    for (const auto& b : c.bodies) s += fmt::format("body {} {} {:.4f} {:.4f} {:.4f}\n", quoted(b.name), b.hp, b.x, b.y, b.z);
    for (const auto& e : c.profileChanges) s += preferenceLine("pref", e);
    return s;
}

std::optional<Recording> parseRecording(const std::string& text, std::string& error) {
    // A run cut short (the game killed while recording) may leave half a line: it is dropped.
    const std::size_t whole = text.rfind('\n');
    // A half line can look valid, such as seed 12 cut from seed 123, so the last line counts only
    // with its line break. Text without any line break is parsed whole, and empty text then fails
    // as not a recording.
    return Parser(error).parse(whole == std::string::npos ? text : text.substr(0, whole + 1));
}

} // namespace app
