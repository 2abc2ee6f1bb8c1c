#pragma once

#include "app/InputSource.h"
#include "app/autoplay/Aim.h"
#include "app/autoplay/MenuRoute.h"
#include "app/autoplay/MissionView.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace app {

// What the automatic player plays a mission for.
enum class PlayGoal { Win, Lose };

struct PlayStats {
    int shots = 0;     // rounds fired
    int hits = 0;      // shots that hurt a character
    int headShots = 0; // kills by a head shot
};

// Plays a mission like a person holding the controls: it reads the scene (where the characters
// and their hit zones are, what kind they are, what the level asks) but acts only through the
// player's input, between frames: taps on the screens' buttons, look drags, the zoom slider, the
// breath key, fire, reload and switch. To win it takes out the enemies the mission waits for,
// leading movers and holding fire while a civilian, a police officer or a wall is in the line; to
// lose it takes the cheapest way the level offers (a civilian's death, a body shot on a
// head-shot-only level, the clock, the enemies' fire).
class AutoPlayer : public InputSource {
public:
    explicit AutoPlayer(PlayGoal goal) : goal_(goal) {}

    // Before a frame: feeds that frame's input.
    void beforeFrame() override;
    // A question put to the player outside the mission (the advertising consent) is answered
    // first, as a person would before playing: true while one is up.
    bool answerQuestions();
    // After a frame: learns what it did (shots, hits, how the characters move).
    void afterFrame() override;
    // Once a result screen shows, or when the mission has nothing to play.
    bool done() const override {
        return screen_ == MissionView::Screen::Succeeded || screen_ == MissionView::Screen::Failed || nothingToPlay();
    }
    // A mission played for a while without an enemy, a wave of them or a clock to end it: a
    // scene whose content is not filled in.
    bool nothingToPlay() const { return idlePlay_ >= kIdlePlayLimit; }
    static constexpr double kIdlePlayLimit = 10.0; // game seconds

    PlayGoal goal() const { return goal_; }
    const PlayStats& stats() const { return stats_; }
    MissionView::Screen screen() const { return screen_; }
    // The player's health ran out: survival and PVP end that way on their result screen.
    bool playerFell() const { return playerFell_; }
    // Whether the screen reached is the one the goal asks for. In survival and PVP every run ends
    // on the result screen: a win is reaching it standing, a loss by falling (or by the clock).
    bool achieved() const {
        if (goal_ == PlayGoal::Win) return screen_ == MissionView::Screen::Succeeded && !playerFell_;
        return screen_ == MissionView::Screen::Failed || (screen_ == MissionView::Screen::Succeeded && playerFell_);
    }
    // How it is going about the goal, in words ("shooting Gunman", "waiting out the clock").
    const std::string& plan() const { return plan_; }

private:
    struct Track {
        engine::Vec3 position{0.0f};
        engine::Vec3 velocity{0.0f};
        double seenAt = -1.0;
        int hp = 0;
        bool dead = false;
        int waypoint = -1;   // of the path it walks, the one it heads for
        bool forward = true; // along that path
    };
    // One shooting plan of a frame: which zone of whom, the aim point and whether the way is clear.
    struct Shot {
        std::uint64_t target = 0;
        engine::Vec3 aim{0.0f};     // for a shot in the coming frame
        engine::Vec3 nextAim{0.0f}; // for one a frame later
        float distance = 0.0f;
        float tolerance = 0.0f; // degrees off the aim point that still strike the zone
        bool clear = false;
        bool timed = true; // the frame the bullet meets a moving target in is sure
    };

    void playFrame(const MissionView& view);
    std::optional<std::uint64_t> chooseTarget(const MissionView& view);
    bool wanted(const Character& c) const;
    bool bodyShotOnly() const;
    std::optional<Shot> planShot(const MissionView& view, const Character& target) const;
    bool pathIsClear(const MissionView& view, engine::Vec3 from, engine::Vec3 dir, float distance, const Character& target) const;
    engine::Vec3 velocityOf(std::uint64_t character) const;
    Motion motionOf(const Character& c, engine::Vec3 point, float ahead = 0.0f) const;
    void look(const MissionView& view, engine::Vec3 direction);
    void zoom(const MissionView& view, std::optional<float> fov);
    void holdBreath(bool hold);
    bool readyToFire(const MissionView& view) const;
    void tap(engine::Button& button);
    void pressOnce(std::string_view button);
    void manageAmmunition(const MissionView& view);
    void idle(const MissionView& view, std::string why);
    void learnBullets();
    void trackCharacters();

    PlayGoal goal_;
    MenuRoute consent_{{MenuStep::call("Deny", "advertising not chosen by how I play")}};
    PlayStats stats_;
    MissionView::Screen screen_ = MissionView::Screen::None;
    std::string plan_;
    Ballistics bullet_;
    int bulletDamage_ = 100;
    std::map<std::uint64_t, Track> tracks_;
    std::map<std::uint64_t, double> unreachableUntil_; // characters given up on for a while
    std::optional<std::uint64_t> target_;
    double blockedSince_ = -1.0;
    bool breathHeld_ = false;
    std::uint64_t shotRifle_ = 0; // the rifle whose last shot time is known
    double lastShotTime_ = 0.0;
    double lastTap_ = -1e9;
    double objectiveShownAt_ = -1.0; // real time
    double lastAmmoAction_ = -1e9;
    double idlePlay_ = 0.0;        // game seconds of play with nobody to fight and no clock
    std::uint64_t mission_ = 0;    // the mission controller last seen
    bool judgesHeadShots_ = false; // its level's script fails kills without a head shot
    bool playerFell_ = false;
};

} // namespace app
