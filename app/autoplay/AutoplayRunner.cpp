/*
 * Plays levels headless with the automatic player and reports how each one ended. runAutoplay
 * picks the levels and hands them one at a time to playLevel, which builds a separate game,
 * platform, player and run loop for the attempt. The loop ticks in fixed steps until it stops
 * itself; the player's findings are then copied into a LevelOutcome, which outlives the game. The
 * printed lines, the summary and the exit status are drawn from those outcomes.
 */
#include "app/autoplay/AutoplayRunner.h"

#include "app/GameSetup.h"
#include "app/QuietLog.h"
#include "app/RunLoop.h"
#include "app/headless/HeadlessPlatform.h"
#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/mission/LevelLoader.h"
#include "game/profile/ModeCodes.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>

namespace app {

namespace {

// At normal time scale the 420 s cap is 12,600 of these steps, well below the 30,000-frame cap, so
// the frame cap decides only when game time runs slowly or stands still.
constexpr double kFrameDelta = 1.0 / 30.0;
// Longer than any level's clock (the longest is five displayed minutes): a level still running
// by then will not end by itself.
constexpr double kGameSecondsCap = 420.0;
// Frames at a standstill (time scale 0 behind a screen nobody taps) end the attempt as well.
constexpr long kFrameCap = 30000;

struct StoryScene {
    const char* scene;
    int mode;
};
constexpr StoryScene kStories[] = {{"StoryOne_Levels", game::kModeStoryOne},
                                   {"StoryTwo_Levels", game::kModeStoryTwo},
                                   {"StoryThree_Levels", game::kModeStoryThree}};

std::string plural(int n, const char* one, const char* many) { return fmt::format("{} {}", n, n == 1 ? one : many); }

// None leaves the switch and shares the final return with any value outside the enum.
const char* screenName(MissionView::Screen s) {
    switch (s) {
    case MissionView::Screen::Succeeded:
        return "success screen";
    case MissionView::Screen::Failed:
        return "failure screen";
    case MissionView::Screen::Objective:
        return "objective screen";
    case MissionView::Screen::Paused:
        return "pause screen";
    case MissionView::Screen::Playing:
        return "still playing";
    case MissionView::Screen::None:
        break;
    }
    return "no mission screen";
}

} // namespace

std::string LevelToPlay::label() const { return level > 0 ? fmt::format("{} level {}", scene, level) : scene; }

// Probes mission files upwards from level 1 and stops at the first one missing, so numbering must
// have no gaps: with files for 1, 2 and 4, only 1 and 2 are listed.
std::vector<LevelToPlay> shippedLevels() {
    std::vector<LevelToPlay> levels;
    for (const StoryScene& story : kStories)
        for (int level = 1;
             std::filesystem::exists(engine::ContentPaths::resourceFile(game::LevelLoader::missionPath(story.mode, level)));
             ++level)
            levels.push_back({story.scene, level});
    levels.push_back({"Survival", 0});
    levels.push_back({"PVP", 0});
    return levels;
}

// The two early returns come first because screen, time and shot counts say nothing useful about
// an attempt that never started or had nothing to play.
std::string LevelOutcome::line() const {
    std::string s = fmt::format("{} ({}): ", level.label(), goal == PlayGoal::Win ? "win" : "lose");
    if (startFailed) return s + "could not be started";
    if (nothingToPlay)
        return s + fmt::format("nothing to play: no enemy, no waves and no clock after {:.0f} s of play -- NOT {}",
                               AutoPlayer::kIdlePlayLimit, goal == PlayGoal::Win ? "won" : "lost");
    s += fmt::format("{}{} after {:.2f} s of game time; {}, {}, {}", screenName(reached), playerFell ? " (the player fell)" : "",
                     gameSeconds, plural(stats.shots, "shot", "shots"), plural(stats.hits, "hit", "hits"),
                     plural(stats.headShots, "head shot", "head shots"));
    if (!achieved)
        s += fmt::format(" -- NOT {}: last {}", goal == PlayGoal::Win ? "won" : "lost", plan.empty() ? "did nothing" : plan);
    return s;
}

// The wall clock starts before the game is created, so loading counts towards wallSeconds. A
// failed start returns early with wallSeconds at 0 and achieved false, which runAutoplay counts as
// a miss.
LevelOutcome playLevel(const Options& options, const LevelToPlay& level, PlayGoal goal) {
    LevelOutcome out;
    out.level = level;
    out.goal = goal;
    const auto wallStart = std::chrono::steady_clock::now();
    // The caps and the level go into a copy, leaving the caller's options unchanged for the next
    // level.
    Options o = options;
    o.scene = level.scene;
    o.level = level.level > 0 ? std::optional<int>(level.level) : std::nullopt;
    // Bounds for a level that will not end by itself.
    o.seconds = kGameSecondsCap;
    o.frames = kFrameCap;
    // Without a named profile each attempt gets a fresh in-memory store, so progress from one
    // level cannot carry over into the next.
    auto game = createGame(o, std::make_unique<HeadlessPlatform>(), nullptr,
                           options.profile ? nullptr : engine::makeMemoryPreferenceStore());
    if (!game) {
        out.startFailed = true;
        return out;
    }
    AutoPlayer player(goal);
    // Declared after the game and the player, the loop is destroyed before both of them.
    RunLoop loop(o, *game, nullptr, RunLoop::Front::Headless);
    loop.addInput(player);
    const int first = startSceneIndex(*game, o);
    // The order matters: the scene index is needed by the recording, and the recording must be set
    // up before the scene starts. Short-circuiting skips the start when either fails.
    if (first < 0 || (o.record && !loop.record(*o.record, first)) || !game->start(first)) {
        out.startFailed = true;
        return out;
    }
    while (loop.next()) loop.tick(kFrameDelta);
    loop.finish(false);
    out.reached = player.screen();
    out.playerFell = player.playerFell();
    out.achieved = player.achieved();
    out.nothingToPlay = player.nothingToPlay();
    out.gameSeconds = game->time().gameTime;
    out.frames = static_cast<long>(game->time().frameCount);
    out.stats = player.stats();
    out.plan = player.plan();
    out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return out;
}

// options.autoplay must be set, and so must options.scene unless all levels are asked for. A goal
// other than "lose" plays to win.
int runAutoplay(const Options& options) {
    const PlayGoal goal = *options.autoplay == "lose" ? PlayGoal::Lose : PlayGoal::Win;
    std::vector<LevelToPlay> levels;
    if (options.allLevels)
        levels = shippedLevels();
    else
        levels.push_back(
            {*options.scene, options.level.value_or(*options.scene == "Survival" || *options.scene == "PVP" ? 0 : 1)});

    QuietLog quiet;
    int missed = 0;
    double wall = 0.0;
    const LevelOutcome* slowest = nullptr;
    std::vector<LevelOutcome> outcomes;
    // slowest points into this vector, so the reserve is required: growth during the loop would
    // move the outcomes and leave the pointer dangling.
    outcomes.reserve(levels.size());
    for (const LevelToPlay& level : levels) {
        outcomes.push_back(playLevel(options, level, goal));
        const LevelOutcome& o = outcomes.back();
        std::printf("%s [%.2f s of wall time]\n", o.line().c_str(), o.wallSeconds);
        // Shows each result as its level ends, even when the output is piped and therefore
        // buffered.
        std::fflush(stdout);
        if (!o.achieved) ++missed;
        wall += o.wallSeconds;
        if (!slowest || o.wallSeconds > slowest->wallSeconds) slowest = &o;
    }
    if (levels.size() > 1 && slowest)
        std::printf("%zu levels played to %s in %.2f s of wall time (slowest: %s, %.2f s); %d not %s\n", levels.size(),
                    goal == PlayGoal::Win ? "a win" : "a loss", wall, slowest->level.label().c_str(), slowest->wallSeconds,
                    missed, goal == PlayGoal::Win ? "won" : "lost");
    return missed == 0 ? 0 : 1;
}

} // namespace app
