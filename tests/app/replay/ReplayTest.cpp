/*
 * Checks that a recorded run replays to the same game state and that the recording format survives
 * a round trip. The replay suite lets the automatic player win one level, keeps the recording as
 * text, and replays it whole, edited or cut short. Replaying compares the game with the checks
 * stored in the recording and reports the first difference. Further tests drive the recorder by
 * hand, feed the parser malformed and awkward input, and check the object paths by which recorded
 * controls are found again.
 */
#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/RunLoop.h"
#include "app/autoplay/AutoplayRunner.h"
#include "app/replay/Recording.h"
#include "app/replay/Replayer.h"
#include "app/replay/StateDigest.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as written, so searches and cuts work on the exact text. A file that
// cannot be opened gives an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Changes the first occurrence only. A missing `from` fails the test here, since an edit that did
// nothing would leave a recording that still matches and hide the real cause.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A recording of the automatic player winning story one level 1, made once for the suite.
class ReplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("longshot-replay-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        app::Options o;
        o.record = (dir_ / "win.rec").string();
        outcome_ = app::playLevel(o, {"StoryOne_Levels", 1}, app::PlayGoal::Win);
        // Read only after playLevel has returned. Whether the level was won is asserted in the
        // first test, not here.
        text_ = readAll(*o.record);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // A parse error fails the test with its message but returns an empty recording, so the caller
    // carries on. Tests for which an empty recording would pass unnoticed must check for frames
    // themselves.
    static app::Recording parsed(const std::string& text) {
        std::string error;
        auto r = app::parseRecording(text, error);
        EXPECT_TRUE(r) << error;
        return r ? *r : app::Recording{};
    }

    static inline fs::path dir_;
    static inline app::LevelOutcome outcome_;
    static inline std::string text_;
};

TEST_F(ReplayTest, AnAutomaticWinReplaysToTheSameStateEverySecond) {
    ASSERT_TRUE(outcome_.achieved) << outcome_.line();
    const app::Recording rec = parsed(text_);
    EXPECT_EQ(static_cast<long>(rec.frames.size()), outcome_.frames);
    EXPECT_GE(rec.checks.size(), 5u) << "one a second, and one at the end";
    // The last check belongs to the final frame, so the state at the end is compared too, not just
    // the state at the last full second.
    EXPECT_EQ(rec.checks.back().frame, static_cast<std::uint64_t>(outcome_.frames));
    const app::ReplayResult r = app::replay(rec);
    EXPECT_TRUE(r.matched) << r.difference;
    EXPECT_EQ(r.frames, outcome_.frames);
    EXPECT_EQ(r.checks, static_cast<int>(rec.checks.size()));
    EXPECT_TRUE(r.warnings.empty());
}

TEST_F(ReplayTest, ADifferentRunStopsAtTheFirstDifferenceAndSaysWhat) {
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // The first look drag of the run, turned the other way.
    const std::string drag = "drag \"Mouse X\" ";
    const auto at = text_.find(drag);
    // Must stop the test here: the lines below index the text at this position.
    ASSERT_NE(at, std::string::npos);
    std::string turned = text_;
    // drag ends with a space, so at + drag.size() is the first character of the number. Dropping
    // or adding a minus there reverses the drag and keeps its size.
    if (turned[at + drag.size()] == '-')
        turned.erase(at + drag.size(), 1);
    else
        turned.insert(at + drag.size(), "-");
    // Each case changes one thing in a recording that otherwise matches. The seed case expects
    // just the word "frame", as it leaves open what differs first.
    const Case cases[] = {
        {"other input", turned, "places: player view at"},
        {"other profile", replaced(text_, "profile int \"Cash\" 100", "profile int \"Cash\" 500"),
         "profile: Cash 500, recorded 100"},
        {"other seed", replaced(text_, "seed 0", "seed 7"), "frame"},
        {"a control that is not there", replaced(text_, "ObjectiveScreen/PlayButton", "ObjectiveScreen/Nothing"), "is not there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const app::ReplayResult r = app::replay(parsed(c.text));
        EXPECT_FALSE(r.matched);
        EXPECT_NE(r.difference.find(c.says), std::string::npos) << r.difference;
    }
}

TEST_F(ReplayTest, ARecordingCutShortReplaysAsFarAsItGoes) {
    // Killed mid-run: no end mark and half a line at the end.
    const std::string cut = text_.substr(0, text_.size() / 2);
    // Parsing must succeed although the last line may be broken off, unlike the complete but wrong
    // lines that the format tests expect to be refused.
    const app::Recording rec = parsed(cut);
    // A recording without frames would satisfy the checks below without replaying anything.
    ASSERT_FALSE(rec.frames.empty());
    const app::ReplayResult r = app::replay(rec);
    EXPECT_TRUE(r.matched) << r.difference;
    EXPECT_EQ(r.frames, static_cast<long>(rec.frames.size()));
}

TEST_F(ReplayTest, ReplayWarnsWhenTheContentIsNotTheRecordedOne) {
    // Puts an extra digit in front of the content value, so it no longer equals that of the
    // running game.
    const app::ReplayResult r = app::replay(parsed(replaced(text_, "content ", "content 0")));
    EXPECT_EQ(r.warnings.size(), 1u);
}

// What the front end reports between frames besides input: the game sent to the background and
// back (its listeners run then), a resized screen, another device. All of it replays.
TEST(RecorderTest, PausesScreenSizesAndDevicesAreRecordedAndReplayed) {
    const fs::path dir = fs::temp_directory_path() / ("longshot-recorder-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "run.rec").string();
    {
        // The block destroys the recorded game before the replay, which gets nothing but the
        // recording. The loop is declared after the game it refers to and so is destroyed first.
        app::Options o;
        o.scene = "StoryOne_Levels";
        o.level = 2;
        // Preferences held in memory keep the test away from any stored on the machine.
        auto game = app::createGame(o, nullptr, nullptr, engine::makeMemoryPreferenceStore());
        ASSERT_TRUE(game);
        app::RunLoop loop(o, *game, nullptr, app::RunLoop::Front::Headless);
        const int first = app::startSceneIndex(*game, o);
        // Recording starts before the game does, with the same scene index, so that it covers the
        // run from its first scene on.
        ASSERT_TRUE(loop.record(path, first));
        ASSERT_TRUE(game->start(first));
        for (int frame = 0; frame < 90; ++frame) {
            // The events are raised before the tick of their frame, the point at which a front end
            // would report them.
            if (frame == 10) engine::Application::setPaused(true);
            if (frame == 11) engine::Application::setPaused(false);
            if (frame == 20) engine::Screen::setSize(2400, 1080);
            if (frame == 30) game->input().setDevice(engine::InputDevice::Touch);
            if (frame == 40) game->input().pressKey(engine::KeyCode::LeftShift);
            // Frame lengths alternate between 1/45 and 1/30 second, so each frame's own length has
            // to be recorded; one shared value would not do.
            loop.tick(frame % 2 ? 1.0 / 30.0 : 1.0 / 45.0);
        }
        loop.finish(false);
        // The screen size is global and still 2400 × 1080 here. Setting it back means the replay
        // has to apply the recorded resize itself. It is set back again after the replay for the
        // tests that follow.
        engine::Screen::setSize(1280, 720);
    }
    const std::string text = readAll(path);
    // The newline in each pattern makes sure nothing else follows on the line.
    for (const char* line : {"pause on\n", "pause off\n", "screen 2400 1080\n", "device touch\n", "key LeftShift down\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    std::string error;
    const auto rec = app::parseRecording(text, error);
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->frames.size(), 90u);
    const app::ReplayResult r = app::replay(*rec);
    EXPECT_TRUE(r.matched) << r.difference;
    engine::Screen::setSize(1280, 720);
    fs::remove_all(dir);
}

TEST(RecordingFormatTest, MalformedRecordingsAreRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"", "not a recording"},
        {"longshot-recording 9\n", "format 9"},
        {"longshot-recording 1\nseed x\n", "line 2: expected: seed NUMBER"},
        {"longshot-recording 1\nframes 0 0x1p-5\n", "line 2: expected: frames COUNT SECONDS"},
        {"longshot-recording 1\nframes 99999999999 0x1p-5\n", "line 2: more than 10000000 frames"},
        {"longshot-recording 1\nkey Nope down\n", "line 2: expected: key NAME down|up"},
        {"longshot-recording 1\ncontrol \"a\" Slider SetValue float nan\n", "line 2: expected: control"},
        {"longshot-recording 1\nbody \"x\" 1 0 0 0\n", "line 2: a body line belongs to a check"},
        {"longshot-recording 1\nbutton \"Fire1 down\n", "line 2: unterminated"},
        {"longshot-recording 1\nteleport\n", "line 2: unknown line 'teleport'"},
        {"longshot-recording 1\nsetting \"adFillRate\"\n", "line 2: expected: setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Fresh for each case, so a message left by the one before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(app::parseRecording(c.text, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(RecordingFormatTest, EveryKindOfInputReadsBackExactly) {
    using K = app::InputEvent::Kind;
    // One event of each kind, filled in by index below; a further kind needs a larger count.
    std::vector<app::InputEvent> events(9);
    // Neither -0.1f nor 1/3 is a short decimal in binary floating point, so rounding while writing
    // would show.
    events[0].kind = K::Axis, events[0].name = "Horizontal", events[0].value = -0.1f;
    events[1].kind = K::Drag, events[1].name = "Mouse X", events[1].value = 1.0f / 3.0f;
    events[2].kind = K::Button, events[2].name = "Fire \"1\"", events[2].down = true;
    events[3].kind = K::Key, events[3].key = engine::KeyCode::LeftShift, events[3].down = false;
    events[4].kind = K::ReleaseAll;
    // The name holds an escaped slash and a '#', as object paths do. The argument holds a
    // backslash, quotes and a newline, which would split the line if written as it is.
    events[5].kind = K::Control, events[5].name = "Canvas/Name\\/Box#1", events[5].component = "InputField",
    events[5].operation = "SetText", events[5].argument = std::string("Ada \\ \"Lovelace\"\nII");
    events[6].kind = K::Pause, events[6].down = true;
    events[7].kind = K::Screen, events[7].width = 2400, events[7].height = 1080;
    events[8].kind = K::Device, events[8].device = engine::InputDevice::Touch;
    app::Recording start;
    start.content = "c44c6b74f407dd8f";
    start.settings = {{"adFillRate", "0"}, {"adKeyword", "a \"quoted\" word"}};
    std::string text = app::formatHeader(start);
    // Events come before the frames line and belong to the first frame it adds, so all nine are
    // expected in frames[0].
    for (const auto& e : events) text += app::formatEvent(e);
    text += app::formatFrames(3, 1.0 / 60.0);
    std::string error;
    const auto rec = app::parseRecording(text, error);
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->settings, start.settings);
    ASSERT_EQ(rec->frames.size(), 3u);
    EXPECT_EQ(rec->frames[2].delta, 1.0 / 60.0);
    const auto& back = rec->frames[0].input;
    ASSERT_EQ(back.size(), events.size());
    // Comparing the written form covers every kind with one line, but a loss in formatEvent itself
    // would be the same on both sides. The two checks below therefore look at the values.
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(app::formatEvent(back[i]), app::formatEvent(events[i])) << i;
    EXPECT_EQ(back[1].value, 1.0f / 3.0f);
    EXPECT_EQ(std::get<std::string>(back[5].argument), "Ada \\ \"Lovelace\"\nII");
}

TEST(ObjectPathTest, FindsTheSameObjectAmongNamesakes) {
    engine::Engine game;
    engine::World& w = game.world();
    engine::GameObject* canvas = w.create("Canvas");
    w.create("Canvas"); // a second root of the same name
    engine::GameObject* other = w.create("Canvas");
    engine::GameObject* rowA = w.create("Row", &canvas->transform());
    engine::GameObject* rowB = w.create("Row", &canvas->transform());
    // The name contains both characters that have a meaning in a path: '/' separates levels and
    // '#' introduces the number among namesakes.
    engine::GameObject* odd = w.create("a/b#c", &rowB->transform());
    for (engine::GameObject* o : {canvas, other, rowA, rowB, odd}) {
        const std::string path = app::objectPath(*o);
        // Compares pointers, so finding a namesake does not pass.
        EXPECT_EQ(app::objectAtPath(game, path), o) << path;
    }
    // The first of several namesakes has no number and the second is #1, so rowB is Row#1. The
    // slash and hash inside the name are escaped with a backslash.
    EXPECT_EQ(app::objectPath(*odd), "Canvas/Row#1/a\\/b\\#c");
    // Only two rows exist, so #2 is past the end. This and a number that cannot be read give null
    // and do not fall back to the first row.
    EXPECT_EQ(app::objectAtPath(game, "Canvas/Row#2"), nullptr);
    EXPECT_EQ(app::objectAtPath(game, "Canvas/Row#x"), nullptr);
}

} // namespace
