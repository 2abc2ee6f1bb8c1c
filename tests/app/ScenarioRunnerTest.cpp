#include "app/scenario/ScenarioRunner.h"

#include "app/RunLoop.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// Plays a script headless against a small world built by `build`; `everyFrame` runs before each
// frame with the frame number. Returns the exit status and how many frames ran.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    struct Run {
        int status = -1;
        std::uint64_t frames = 0;
    };

    Run play(const std::string& text, const std::function<void(std::uint64_t)>& everyFrame = {},
             const std::function<void()>& prepare = {}) {
        app::ScenarioParse parsed = app::parseScenario(text);
        EXPECT_TRUE(parsed.errors.empty()) << parsed.errors[0];
        app::ScenarioRunner runner(std::move(parsed.scenario));
        engine::EngineConfig config;
        config.audio = runner.recordSounds(std::make_unique<engine::NullAudioBackend>());
        game = std::make_unique<engine::Engine>(std::move(config));
        flash = GameObject::create("Flash");
        flash->setActive(false);
        label = GameObject::create("Label")->addComponent<engine::Text>();
        label->text = "hi";
        label->fontSize = 44;
        label->color = engine::Vec4(1, 0.3f, 0.25f, 1);
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "beep";
        clip->path = "audio/Beep";
        beep.asset = clip;
        speaker = GameObject::create("Speaker")->addComponent<engine::AudioSource>();
        app::Options options;
        app::RunLoop loop(options, *game, &runner, app::RunLoop::Front::Headless);
        if (prepare) prepare();
        while (loop.next()) {
            if (everyFrame) everyFrame(game->time().frameCount);
            game->tick(1.0 / 30.0);
        }
        return {loop.finish(), game->time().frameCount};
    }

    std::unique_ptr<engine::Engine> game;
    GameObject* flash = nullptr;
    engine::Text* label = nullptr;
    engine::AudioSource* speaker = nullptr;
    engine::AssetRef<engine::AudioClip> beep;
};

// `expect never` and `expect count` judge the whole run so far: the flash shows twice, for a few
// frames each time, long before the steps that look back at it.
TEST_F(ScenarioRunnerTest, NeverAndCountLookBackOverTheRun) {
    auto blink = [this](std::uint64_t frame) { flash->setActive((frame >= 10 && frame < 13) || (frame >= 20 && frame < 23)); };
    struct Case {
        const char* script;
        int status;
    } cases[] = {
        {"frame 30 expect count active Flash 2\nframe 30 expect never active Nobody\nframe 30 expect inactive Flash\n", 0},
        {"frame 30 expect never active Flash\n", 1},
        {"frame 30 expect count active Flash 1\n", 1},
        {"frame 15 expect count active Flash 1\nframe 30 expect count active Flash 2\n", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(play(c.script, blink).status, c.status) << c.script;
}

TEST_F(ScenarioRunnerTest, WaitUntilHoldsTheScriptAndFailsAtItsTimeout) {
    auto showAt40 = [this](std::uint64_t frame) { flash->setActive(frame >= 40); };
    Run waited = play("frame 1 wait until active Flash timeout 5\nafter 0 frames expect active Flash\n", showAt40);
    EXPECT_EQ(waited.status, 0);
    EXPECT_LT(waited.frames, 45u);
    Run timedOut = play("frame 1 wait until active Flash timeout 1\n", showAt40);
    EXPECT_EQ(timedOut.status, 1);
    EXPECT_LE(timedOut.frames, 32u); // one second of real time, not the 40 frames it would take
}

// A step due at a game time that does not pass fails within seconds of real time, at time
// scale 0 as at a result screen's 1e-7, instead of running to the frame limit.
TEST_F(ScenarioRunnerTest, WaitingOnFrozenGameTimeFailsSoon) {
    for (const char* scale : {"0", "1e-7"}) {
        Run r = play(std::string("frame 1 timescale ") + scale + "\nat 5 expect inactive Flash\n");
        EXPECT_EQ(r.status, 1) << scale;
        EXPECT_LT(r.frames, 200u) << scale;
    }
    Run slow = play("frame 1 timescale 0.5\nat 2 expect inactive Flash\n");
    EXPECT_EQ(slow.status, 0);
    EXPECT_GT(slow.frames, 115u);
}

TEST_F(ScenarioRunnerTest, FieldChecksReadAnyReflectedField) {
    struct Case {
        const char* check;
        int status;
    } cases[] = {
        {"field Label Text text hi", 0},
        {"field Label Text fontSize 44", 0},
        {"field Label Text fontSize 45", 1},
        {"field Label Text fontSize 45 within 1", 0},
        {"field Label Graphic color 1,0.3,0.25,1 within 0.0001", 0},
        {"field Label Text color 1,0.3,0.25", 1},
        {"field Label Text alignment UpperLeft", 0},
        {"field Label Text noSuchField 1", 1},
        {"field Speaker AudioSource clip null", 0},
        {"field Speaker Text text hi", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(play(std::string("frame 1 expect ") + c.check + "\n").status, c.status) << c.check;
}

TEST_F(ScenarioRunnerTest, SoundsPlayedAreEventsByClipNameOrPath) {
    auto ring = [this](std::uint64_t frame) {
        if (frame == 5 || frame == 9) speaker->playOneShot(beep);
    };
    EXPECT_EQ(
        play("frame 12 expect sound beep\nframe 12 expect count sound audio/Beep 2\nframe 12 expect never sound boom\n", ring)
            .status,
        0);
    EXPECT_EQ(play("frame 3 expect sound beep\n", ring).status, 1);
}

// A long run keeps counts, not history: log lines are tallied against the script's log checks and
// dropped, and the headless sound device records nothing of its own.
TEST_F(ScenarioRunnerTest, LogChecksCountLinesWithoutKeepingThem) {
    std::size_t mostKept = 0;
    auto chatter = [&](std::uint64_t frame) {
        engine::log::info("tick {}", frame);
        if (frame % 10 == 0) engine::log::info("checkpoint {}", frame);
        mostKept = std::max(mostKept, engine::log::captured().size());
    };
    EXPECT_EQ(play("frame 100 expect count log \"checkpoint\" 10\nframe 100 expect log \"tick 42\"\n"
                   "frame 100 expect never log \"boom\"\n",
                   chatter)
                  .status,
              0);
    EXPECT_LE(mostKept, 3u) << "lines are dropped once counted";

    engine::NullAudioBackend silent(false);
    silent.playOneShot(1, *beep.asset, {});
    EXPECT_TRUE(silent.calls.empty());
}

TEST_F(ScenarioRunnerTest, BackgroundAndForegroundRaiseThePauseSignal) {
    std::vector<bool> signals;
    auto listen = [&] { engine::Application::onPause.subscribe([&](bool paused) { signals.push_back(paused); }); };
    EXPECT_EQ(play("frame 2 background\nframe 4 foreground\nframe 5 timescale 0.25\nframe 6 expect timescale 0.25\n", {}, listen)
                  .status,
              0);
    EXPECT_EQ(signals, (std::vector<bool>{true, false}));
}

TEST_F(ScenarioRunnerTest, ChecksReportWhatTheyFound) {
    EXPECT_EQ(play("frame 1 expect timescale 0.5\n").status, 1);
    EXPECT_EQ(play("frame 1 expect text Label \"ho\"\n").status, 1);
    EXPECT_EQ(play("frame 1 expect log \"never written\"\n").status, 1);
    EXPECT_EQ(play("frame 1 quit\nframe 2 expect active Nobody\n").status, 0);
}

} // namespace
