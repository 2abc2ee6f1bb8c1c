#pragma once

#include "engine/render/Camera.h"

namespace engine {
class GameObject;
}

namespace game {

class DamageManager;

// Decides whether a shot is a kill shot: the last, still unhurt enemy of a mission (survival
// excepted, and only in levels that allow it) struck on a body hit zone. A kill shot freezes the
// target in its pose and flies under the bullet camera.
class KillShotRule {
public:
    // Casts the aim ray; when the shot is a kill shot, freezes the target and returns true.
    static bool apply(const engine::Ray& aim);
    // The rule for an object the aim ray struck; the damage controller of a kill shot, else null.
    static DamageManager* killShotTarget(engine::GameObject& struck);

private:
    static void freeze(engine::GameObject& struck, DamageManager& target);
};

} // namespace game
