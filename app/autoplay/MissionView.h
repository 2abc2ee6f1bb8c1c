#pragma once

#include "app/autoplay/Aim.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/opponents/NPCType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Camera;
class Collider;
class GameObject;
class Slider;
} // namespace engine

namespace kits {
class PathMover;
class PlayerMotor;
class RifleBase;
class WeaponHolder;
} // namespace kits

namespace game {
class DamageManager;
class FPSInputController;
class GameStateManager;
} // namespace game

namespace app {

// One hit zone of a character: where it is, how big, and how hard a bullet there hurts.
struct HitZone {
    engine::Ref<engine::Collider> collider;
    engine::Vec3 center{0.0f};
    float radius = 0.0f; // of the largest ball that fits inside the zone
    float reach = 0.0f;  // of the smallest ball around it
    float damageMult = 1.0f;
    bool head = false;
};

// A shootable character as the player sees it.
struct Character {
    std::uint64_t id = 0;
    engine::Ref<game::DamageManager> body;
    std::string name;
    game::NPCType kind = game::NPCType::Enemy;
    bool mustKill = false; // listed among the enemies the mission waits for
    int hp = 0;
    engine::Vec3 position{0.0f}; // the middle of its zones
    std::vector<HitZone> zones;
    engine::Ref<kits::PathMover> mover; // the path it is walking, when it is
};

// What the running mission shows and holds, read afresh before every frame: the screen up, the
// player's view, rifle and zoom slider, the characters with their hit zones and the level's rules.
// Pointers are good until the next frame.
struct MissionView {
    enum class Screen { None, Objective, Playing, Paused, Succeeded, Failed };

    Screen screen = Screen::None;
    game::GameStateManager* mission = nullptr;
    bool playRunning = false;          // play goes on (not behind a screen, not under the kill camera)
    std::optional<double> secondsLeft; // on the mission clock, when the level has one

    engine::Camera* camera = nullptr; // the view bullets fly from
    kits::PlayerMotor* motor = nullptr;
    game::FPSInputController* input = nullptr;
    kits::WeaponHolder* holder = nullptr;
    kits::RifleBase* rifle = nullptr; // held
    engine::Slider* zoomSlider = nullptr;
    float playerHealth = 0.0f;

    std::vector<Character> characters;

    static MissionView read();

    // Whether the level's own script fails a kill without a head shot: the scene holds a
    // component of one of these types. (The kill registry counts every bullet kill as a head shot,
    // so only scripts judge by it.)
    static std::vector<std::string>& headShotJudges();
    static bool judgesHeadShots();

    // The objective screen's way into play: its play button once shown, else the cut scene's skip.
    engine::Button* startButton() const;
    // A button of the screen up whose object has this name, when it can be tapped.
    static engine::Button* tappable(engine::GameObject* object);
    const Character* find(std::uint64_t id) const;
};

// Feeds the look input that turns the player's view by `turn` in the coming frame, through the
// controller's look speed and the motor's sensitivities; false when those cannot turn it.
bool turnView(const MissionView& view, Angles turn);

// What a bullet along a ray would strike first.
struct LineHit {
    enum class Kind { Nothing, Target, Character, Geometry };
    Kind kind = Kind::Nothing;
    float distance = 0.0f;
    std::uint64_t character = 0; // the character struck (Target or Character)
};
LineHit firstHit(engine::Vec3 from, engine::Vec3 direction, float maxDistance, unsigned mask, std::uint64_t target);

} // namespace app
