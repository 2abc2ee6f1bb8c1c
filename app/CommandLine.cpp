/*
 * Turns the argument list into an Options value and supplies the help text. parseCommandLine walks
 * the arguments once from left to right, converting numbers with parseNumber and profile values
 * with parsePref, and stops at the first bad one with a one-line error. Rules between options are
 * tested after the walk, so the order in which they were typed does not matter to them. Whether a
 * scene, level or setting exists is left to the code that has the game content.
 */
#include "app/CommandLine.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace app {

namespace {

// The whole text must be the number: both branches compare the place where parsing stopped with
// the end, so "12x" fails although 12 was read. A failed call may already have written to out, so
// callers use the value only after true.
template <class T> bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    if constexpr (std::is_floating_point_v<T>) {
        char* stop = nullptr;
        // strtod reports overflow by returning infinity, and it also reads "inf" and "nan"; the
        // isfinite test turns all of these down, so "1e999" fails.
        out = static_cast<T>(std::strtod(text.c_str(), &stop));
        return stop == end && std::isfinite(out);
    } else {
        // from_chars takes no leading space or plus sign, and no minus sign for an unsigned T. A
        // value too large for T comes back as an error instead of wrapping.
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
}

// KEY=TYPE:VALUE, TYPE int, float or string; the value must be one the profile can hold.
bool parsePref(const std::string& text, PrefSetting& out) {
    // In "Cash=int:5000" equals is 4 and colon is 8, so the key is "Cash", the type "int" and the
    // value "5000". The colon is searched for only after the equals sign, so a key may contain
    // one, and everything after that colon belongs to the value, further colons included.
    const auto equals = text.find('=');
    const auto colon = text.find(':', equals == std::string::npos ? 0 : equals);
    if (equals == std::string::npos || equals == 0 || colon == std::string::npos) return false;
    out.key = text.substr(0, equals);
    const std::string type = text.substr(equals + 1, colon - equals - 1);
    const std::string value = text.substr(colon + 1);
    // A string is taken as it stands, and an empty one is allowed: "Name=string:" stores "".
    if (type == "string") {
        out.value = value;
        return true;
    }
    // The type assigned here picks the variant's alternative, and writePrefs in turn picks setInt,
    // setFloat or setString by that alternative.
    if (type == "int") {
        int i = 0;
        if (!parseNumber(value, i)) return false;
        out.value = i;
        return true;
    }
    // Read as a double so that the range can be tested before narrowing: 1e39 is finite as a
    // double but beyond FLT_MAX (about 3.4e38), and converting it to float would be undefined.
    double d = 0;
    if (type != "float" || !parseNumber(value, d) || std::abs(d) > static_cast<double>(FLT_MAX)) return false;
    out.value = static_cast<float>(d);
    return true;
}

} // namespace

// Written by hand, separately from the parser: an option added to parseCommandLine has to be added
// here too.
std::string usage() {
    return "usage: longshot [--headless | --window] [options]\n"
           "       longshot validate [PATH...]\n"
           "\n"
           "  --headless        run without a window (the default when there is no display)\n"
           "  --window          open the game window even when no display is detected\n"
           "  --fullscreen      window: fill the screen\n"
           "  --touch           window: show the on-screen touch controls\n"
           "  --screenshot FILE window: write a PNG after --frames frames (default 1), then quit;\n"
           "                    frames then step a fixed 1/30 s so frame N is the same moment anywhere\n"
           "  --stats           print mean and worst frame times at exit (window: also drawing and\n"
           "                    draw calls)\n"
           "  --stats-skip N    leave the first N frames (loading, first-use shader builds) out of\n"
           "                    --stats\n"
           "  --frames N        stop after N frames\n"
           "  --seconds S       stop after S seconds of game time (headless default 6)\n"
           "  --seed N          seed of the game's random numbers (default 0)\n"
           "  --profile PATH    player profile database (default $XDG_DATA_HOME/longshot/profile.db)\n"
           "  --script FILE     play a scenario script, headless or with --window (see\n"
           "                    docs/scenario-scripts.md)\n"
           "  --scene NAME      start a gameplay scene directly (StoryOne_Levels, StoryTwo_Levels,\n"
           "                    StoryThree_Levels, Survival, PVP), writing its mode code under \"Map\"\n"
           "  --level N         with --scene: the level to play, from 1 (ignored by Survival and PVP)\n"
           "  --pref KEY=TYPE:VALUE  write a profile value before the first scene loads (TYPE int,\n"
           "                    float or string; repeatable), e.g. --pref Cash=int:5000\n"
           "  --autoplay win|lose  the automatic player plays the --scene level (or every shipped\n"
           "                    level with --all) headless to a win or a loss, one line per level;\n"
           "                    with --window, one level to watch\n"
           "  --all             with --autoplay: every shipped level\n"
           "  --record FILE     write a recording of the run (its start and every frame's input)\n"
           "  --replay FILE     play a recording back headless, checking its state every game second\n"
           "  --setting KEY=VALUE  replace a build setting of content/settings.json for this run\n"
           "                    (repeatable), e.g. --setting adFillRate=0 (see docs/services.md)\n"
           "  --help            show this text\n";
}

// Callers must look at error first: on failure the options hold whatever was read before the bad
// argument.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    std::size_t i = 0;
    // "validate" counts only as the first argument. Everything after it is taken as a path, even
    // text that starts with a dash, and an empty list is passed on as such.
    if (!args.empty() && args[0] == "validate") {
        o.mode = Options::Mode::Validate;
        o.paths.assign(args.begin() + 1, args.end());
        return result;
    }
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the option's value, so the loop does not read it again as an option. Null
        // means the option was the last argument, which is why each caller tests the pointer
        // before using it.
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) return nullptr;
            (void)flag;
            return &args[++i];
        };
        // The mode options overwrite one another, so the last one given holds. Parsing goes on
        // after --help, and a later bad argument still gives an error.
        if (a == "--help" || a == "-h") {
            o.mode = Options::Mode::Help;
        } else if (a == "--headless") {
            o.mode = Options::Mode::Headless;
        } else if (a == "--window") {
            o.mode = Options::Mode::Desktop;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--touch") {
            o.touch = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--stats-skip") {
            const std::string* v = value("--stats-skip");
            // The null test has to come first, since the later ones read through v or rely on the
            // parsed number.
            if (!v || !parseNumber(*v, o.statsSkip) || o.statsSkip < 0)
                return fail("--stats-skip needs a whole number of frames, 0 or more");
            // Skipping frames makes sense only with the figures, so this option turns them on by
            // itself.
            o.stats = true;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            // A leading dash means the path was left out and the next option was taken for it:
            // "--screenshot --stats" fails here instead of naming a file "--stats".
            if (!v || v->empty() || v->front() == '-') return fail("--screenshot needs a PNG file path");
            o.screenshot = *v;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            long n = 0;
            // 0 is accepted and ends the run before its first frame, because the run loop compares
            // with >=.
            if (!v || !parseNumber(*v, n) || n < 0) return fail("--frames needs a whole number of frames, 0 or more");
            o.frames = n;
        } else if (a == "--seconds") {
            const std::string* v = value("--seconds");
            double s = 0;
            if (!v || !parseNumber(*v, s) || s < 0) return fail("--seconds needs a number of seconds, 0 or more");
            o.seconds = s;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            std::uint32_t n = 0;
            // No range test is needed: the unsigned 32-bit type makes parseNumber refuse "-1" and
            // "4294967296".
            if (!v || !parseNumber(*v, n)) return fail("--seed needs a whole number from 0 to 4294967295");
            o.seed = n;
        } else if (a == "--script") {
            const std::string* v = value("--script");
            if (!v || v->empty()) return fail("--script needs a file path");
            o.script = *v;
        } else if (a == "--scene") {
            const std::string* v = value("--scene");
            if (!v || v->empty()) return fail("--scene needs a scene name");
            o.scene = *v;
        } else if (a == "--level") {
            const std::string* v = value("--level");
            int n = 0;
            // Only the lower bound can be tested here; the upper one depends on the scene's
            // campaign and is tested when the scene is entered. The number stays one-based until
            // then: level 1 becomes index 0.
            if (!v || !parseNumber(*v, n) || n < 1) return fail("--level needs a level number, 1 or more");
            o.level = n;
        } else if (a == "--pref") {
            const std::string* v = value("--pref");
            PrefSetting pref;
            if (!v || !parsePref(*v, pref))
                return fail("--pref needs KEY=TYPE:VALUE with TYPE int, float or string (an int of 32 bits, a float in "
                            "range)");
            o.prefs.push_back(std::move(pref));
        } else if (a == "--autoplay") {
            const std::string* v = value("--autoplay");
            if (!v || (*v != "win" && *v != "lose")) return fail("--autoplay needs win or lose");
            o.autoplay = *v;
        } else if (a == "--all") {
            o.allLevels = true;
        } else if (a == "--record" || a == "--replay") {
            // Both options share this branch. The reference a stays on the option's name after
            // value() moves i, so it can still choose the field and word the error.
            const std::string* v = value(a.c_str());
            if (!v || v->empty() || v->front() == '-') return fail(a + " needs a file path");
            (a == "--record" ? o.record : o.replay) = *v;
        } else if (a == "--setting") {
            const std::string* v = value("--setting");
            // A missing value is folded into npos, so one test covers it and text without "=". The
            // split is at the first "=": "a=b=c" gives key "a" and value "b=c", and "a=" gives an
            // empty value.
            const auto equals = v ? v->find('=') : std::string::npos;
            if (equals == std::string::npos || equals == 0) return fail("--setting needs KEY=VALUE");
            o.settings.emplace_back(v->substr(0, equals), v->substr(equals + 1));
        } else if (a == "--profile") {
            const std::string* v = value("--profile");
            if (!v || v->empty()) return fail("--profile needs a file path");
            o.profile = *v;
        } else {
            return fail("unknown option '" + a + "' (see longshot --help)");
        }
    }
    // Only an explicit --headless conflicts here; with the mode left at Auto these options pass.
    if (o.mode == Options::Mode::Headless && (o.screenshot || o.fullscreen || o.touch))
        return fail("--screenshot, --fullscreen and --touch need the window; drop --headless");
    if (o.level && !o.scene) return fail("--level goes with --scene");
    if (o.allLevels && !o.autoplay) return fail("--all goes with --autoplay");
    // A recording brings its own start and input, so an option that would choose either, or open
    // the window, contradicts it.
    if (o.replay && (o.record || o.scene || o.script || o.autoplay || o.mode == Options::Mode::Desktop))
        return fail(
            "--replay plays the recording on its own, headless: drop --record, --scene, --script, --autoplay and --window");
    if (o.record && o.allLevels) return fail("--record takes one run: use --scene (and --level) rather than --all");
    if (o.autoplay) {
        // Equal means both or neither: --all with --scene gives true == true, and --autoplay alone
        // gives false == false. Exactly one of the two must say what to play.
        if (o.allLevels == o.scene.has_value()) return fail("--autoplay needs either --scene (and --level) or --all");
        if (o.script) return fail("--autoplay plays on its own: drop --script");
        if (o.mode == Options::Mode::Desktop && o.allLevels) return fail("--autoplay --all plays headless: drop --window");
    }
    return result;
}

} // namespace app
