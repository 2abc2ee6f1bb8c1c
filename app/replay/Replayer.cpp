/*
 * Plays a parsed recording through a headless game and reports the first point where the two runs
 * part. runReplay reads the file and hands the recording to a Replay, which starts the recorded
 * scene on a memory profile and, for each frame, feeds the input before it ticks the engine by the
 * recorded length. The state is digested at each new second of game time and after the last frame,
 * then held against the next recorded check. For health, places and profile the hashes decide; the
 * named bodies and entries put a mismatch into words.
 */
#include "app/replay/Replayer.h"

#include "app/GameSetup.h"
#include "app/QuietLog.h"
#include "app/headless/HeadlessPlatform.h"
#include "app/replay/StateDigest.h"
#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

namespace app {

namespace {

// Each component is tried under its own type name and then under its base types' names, so a
// recorded base name also finds a derived control. The first match in component order wins.
engine::Component* componentOf(engine::GameObject& object, const std::string& type) {
    for (const auto& c : object.components())
        for (const engine::TypeInfo* t = c->typeInfo(); t; t = t->baseType())
            if (t->name == type) return c.get();
    return nullptr;
}

// Feeds one recorded piece of input as the front end did; what stands in its way, if anything.
std::optional<std::string> feed(engine::Engine& game, const InputEvent& e) {
    using K = InputEvent::Kind;
    engine::VirtualInput& input = game.input();
    switch (e.kind) {
    case K::Axis:
        input.setAxis(e.name, e.value);
        break;
    case K::Drag:
        input.addAxisDelta(e.name, e.value);
        break;
    case K::Button:
        e.down ? input.pressButton(e.name) : input.releaseButton(e.name);
        break;
    case K::Key:
        e.down ? input.pressKey(e.key) : input.releaseKey(e.key);
        break;
    case K::ReleaseAll:
        input.releaseAll();
        break;
    case K::Pause:
        engine::Application::setPaused(e.down);
        break;
    case K::Screen:
        engine::Screen::setSize(e.width, e.height);
        break;
    case K::Device:
        input.setDevice(e.device);
        break;
    case K::Control: {
        // The path is resolved when the event is fed, not ahead of the run, because earlier frames
        // can create or remove the object.
        engine::GameObject* object = objectAtPath(game, e.name);
        engine::Component* control = object ? componentOf(*object, e.component) : nullptr;
        // Each lookup passes null on when the one before it failed, so the single test below
        // covers a missing object, control or operation.
        const engine::OperationInfo* op = control ? control->typeInfo()->findOperation(e.operation) : nullptr;
        if (!op) return fmt::format("the {} \"{}\" the recording operates ({}) is not there", e.component, e.name, e.operation);
        if (engine::argKindOf(e.argument) != op->arg)
            return fmt::format("{}.{} takes {}, the recording gives {}", e.component, e.operation, engine::argKindName(op->arg),
                               engine::argKindName(engine::argKindOf(e.argument)));
        op->call(*control, e.argument);
        break;
    }
    }
    return std::nullopt;
}

std::string valueText(const std::optional<engine::PreferenceValue>& v) {
    if (!v) return "absent";
    return std::visit(
        [](const auto& x) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>)
                return "\"" + x + "\"";
            else
                return fmt::format("{}", x);
        },
        *v);
}

using Profile = std::map<std::string, engine::PreferenceValue, std::less<>>;

// What differs between the state now and the recorded one, in words; empty when nothing.
std::vector<std::string> differences(const StateCheck& got, const StateCheck& want, const Profile& profileNow,
                                     const Profile& recordedProfile) {
    std::vector<std::string> out;
    if (got.scene != want.scene) out.push_back(fmt::format("scene \"{}\", recorded \"{}\"", got.scene, want.scene));
    // Clocks are compared exactly but printed to six decimals, so two that differ by less than a
    // microsecond can look alike in the message.
    if (got.gameTime != want.gameTime || got.timeScale != want.timeScale)
        out.push_back(fmt::format("clock {:.6f} s at time scale {:g}, recorded {:.6f} s at {:g}", got.gameTime, got.timeScale,
                                  want.gameTime, want.timeScale));
    auto recorded = [&](const std::string& name) -> const StateCheck::Body* {
        for (const auto& b : want.bodies)
            if (b.name == name) return &b;
        return nullptr;
    };
    // Both lists only supply wording for the hash comparisons further down. A body off by 0.00005
    // is left out by the 1e-4 limit, yet that does not excuse a transforms hash that differs.
    std::vector<std::string> hurt, moved;
    for (const auto& b : got.bodies) {
        const StateCheck::Body* r = recorded(b.name);
        if (!r) {
            moved.push_back(fmt::format("{} is here, not in the recording", b.name));
            continue;
        }
        if (b.hp != r->hp) hurt.push_back(fmt::format("{} {}, recorded {}", b.name, b.hp, r->hp));
        if (std::abs(b.x - r->x) > 1e-4f || std::abs(b.y - r->y) > 1e-4f || std::abs(b.z - r->z) > 1e-4f)
            moved.push_back(fmt::format("{} at ({:.4f}, {:.4f}, {:.4f}), recorded ({:.4f}, {:.4f}, {:.4f})", b.name, b.x, b.y,
                                        b.z, r->x, r->y, r->z));
    }
    // The list can be empty while the hashes differ, for example when only isDead changed, which
    // healthHash includes and Body does not carry.
    if (got.health != want.health)
        out.push_back("health: " + (hurt.empty() ? std::string("differs") : fmt::format("{}", fmt::join(hurt, "; "))));
    if (got.transforms != want.transforms)
        out.push_back("places: " + (moved.empty() ? std::string("some object is elsewhere (not a character)")
                                                  : fmt::format("{}", fmt::join(moved, "; "))));
    if (got.profile != want.profile) {
        std::vector<std::string> keys;
        auto look = [](const Profile& p, const std::string& k) -> std::optional<engine::PreferenceValue> {
            auto it = p.find(k);
            return it == p.end() ? std::nullopt : std::optional(it->second);
        };
        // Merged only to get the keys of both sides. The values are looked up again in each
        // profile, so a key found on one side alone reads as absent on the other.
        Profile all = profileNow;
        all.insert(recordedProfile.begin(), recordedProfile.end());
        for (const auto& [key, v] : all) {
            const auto a = look(profileNow, key), b = look(recordedProfile, key);
            if (a != b) keys.push_back(fmt::format("{} {}, recorded {}", key, valueText(a), valueText(b)));
        }
        out.push_back("profile: " + (keys.empty() ? std::string("differs") : fmt::format("{}", fmt::join(keys, "; "))));
    }
    return out;
}

// Holds the state of a single replay: counters and profile are not reset, so call run() once. The
// recording is kept by reference and must outlive the object.
class Replay {
public:
    explicit Replay(const Recording& r) : rec_(r) {}

    // Warnings do not stop the run, as the state checks have the final say. matched stays false
    // unless play() reaches its end, and the wall time includes hashing the content and starting
    // the game.
    ReplayResult run() {
        const auto wallStart = std::chrono::steady_clock::now();
        if (rec_.content != contentHash(engine::ContentPaths::root()))
            result_.warnings.push_back("the content is not the one recorded on: the run may differ");
        if (rec_.build != buildName())
            result_.warnings.push_back(
                fmt::format("recorded by {}, replayed by {}: floating point may differ", rec_.build, buildName()));
        if (start()) play();
        result_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        return result_;
    }

private:
    bool start() {
        // The order matters: the profile is filled before createGame takes it over, and the
        // settings go in before start() so that the first scene begins under them.
        auto prefs = engine::makeMemoryPreferenceStore();
        for (const auto& e : rec_.profile) std::visit([&](const auto& v) { setPref(*prefs, e.key, v); }, e.value);
        Options o;
        o.seed = rec_.seed;
        game_ = createGame(o, std::make_unique<HeadlessPlatform>(), nullptr, std::move(prefs));
        if (game_)
            for (const auto& [key, value] : rec_.settings) game_->settings().set(key, value);
        if (!game_ || !game_->start(rec_.startScene)) {
            result_.difference = fmt::format("the recorded first scene {} cannot be started", rec_.startScene);
            return false;
        }
        return true;
    }
    static void setPref(engine::PreferenceStore& s, const std::string& k, int v) { s.setInt(k, v); }
    static void setPref(engine::PreferenceStore& s, const std::string& k, float v) { s.setFloat(k, v); }
    static void setPref(engine::PreferenceStore& s, const std::string& k, const std::string& v) { s.setString(k, v); }

    // The checks come where the recorder made them: after each frame that starts a new second of
    // game time, and after the last frame.
    void play() {
        // Starting from second 0 means no new-second check before game time reaches 1 s. With
        // frames ending at 0.98, 1.01, 1.50 and 4.20 s, checks fall at 1.01 and 4.20: a frame that
        // jumps several seconds brings one check, not three.
        long long lastSecond = 0;
        std::uint64_t lastCheck = 0;
        for (const RecordedFrame& frame : rec_.frames) {
            // Input goes in before the tick it was recorded for. That frame is not counted yet,
            // hence the + 1 in the message.
            for (const InputEvent& e : frame.input)
                if (auto problem = feed(*game_, e)) return stop(fmt::format("before frame {}: {}", result_.frames + 1, *problem));
            game_->tick(frame.delta);
            ++result_.frames;
            result_.gameSeconds = game_->time().gameTime;
            const auto second = static_cast<long long>(std::floor(game_->time().gameTime));
            const bool last = result_.frames == static_cast<long>(rec_.frames.size());
            if (second > lastSecond || (last && game_->time().frameCount != lastCheck)) {
                lastSecond = std::max(lastSecond, second);
                lastCheck = game_->time().frameCount;
                if (!check()) return;
            }
        }
        // Reached when no input was refused and no check failed; a recording without frames gets
        // here too.
        result_.matched = true;
    }

    // Holds the state after this frame to the recording's next check.
    bool check() {
        // digestState also replaces profile_ with the present entries, which are compared below,
        // so call it once per check.
        const StateCheck got = digestState(*game_, profile_);
        if (next_ >= rec_.checks.size()) return true; // a recording cut short checks no further
        const StateCheck& want = rec_.checks[next_++];
        // Frame numbers are compared first, since states taken at different frames would differ in
        // ways that say nothing about the cause.
        if (want.frame != got.frame) {
            stop(fmt::format("at frame {} ({:.3f} s of game time): the recording's next check is at frame {} ({:.3f} s): the "
                             "game time runs differently",
                             got.frame, got.gameTime, want.frame, want.gameTime));
            return false;
        }
        // A check lists changed entries, not the whole profile again, so the recorded profile is
        // built up from check to check and must be updated before the comparison.
        for (const auto& e : want.profileChanges) recordedProfile_[e.key] = e.value;
        Profile now;
        for (const auto& e : profile_) now[e.key] = e.value;
        const std::vector<std::string> diff = differences(got, want, now, recordedProfile_);
        if (!diff.empty()) {
            stop(fmt::format("at frame {} ({:.3f} s of game time): {}", got.frame, got.gameTime, fmt::join(diff, "; ")));
            return false;
        }
        ++result_.checks;
        return true;
    }

    // Only notes the reason; callers must return afterwards, so that matched stays false.
    void stop(std::string why) { result_.difference = std::move(why); }

    const Recording& rec_;
    ReplayResult result_;
    std::unique_ptr<engine::Engine> game_;
    std::vector<engine::PreferenceEntry> profile_;
    Profile recordedProfile_;
    std::size_t next_ = 0; // the recording's next check
};

} // namespace

ReplayResult replay(const Recording& recording) { return Replay(recording).run(); }

// options.replay must hold a path, as it is dereferenced untested. A file that opens but does not
// parse also returns 2.
int runReplay(const Options& options) {
    std::ifstream in(*options.replay, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "longshot: cannot read the recording %s\n", options.replay->c_str());
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<Recording> rec = parseRecording(text.str(), error);
    if (!rec) {
        std::fprintf(stderr, "longshot: %s: %s\n", options.replay->c_str(), error.c_str());
        return 2;
    }
    const QuietLog quiet;
    const ReplayResult r = replay(*rec);
    for (const auto& w : r.warnings) std::printf("warning: %s\n", w.c_str());
    if (!r.matched) {
        std::printf("replay of %s differs %s\n", options.replay->c_str(), r.difference.c_str());
        return 1;
    }
    // The speed is game time over wall time: 120 s played in 4 s prints 30x. A wall time of zero
    // prints 0x instead of dividing.
    std::printf("replayed %s: %ld frames, %.2f s of game time in %.2f s (%.0fx real time); all %d state checks matched\n",
                options.replay->c_str(), r.frames, r.gameSeconds, r.wallSeconds,
                r.wallSeconds > 0 ? r.gameSeconds / r.wallSeconds : 0.0, r.checks);
    return 0;
}

} // namespace app
