#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}
namespace kits {
class PathMover;
}

namespace game {

// Sets a civilian going when the mission begins: animator flags, a trigger, and walking along its
// path at a set speed.
class CivilianController : public engine::Component {
public:
    bool setTrueAnim = false;
    std::vector<std::string> boolAnimName; // animator flags set to true
    bool TriggerAnim = false;
    std::string triggerAnimName;
    bool canMove = false;
    int startSpeed = 0; // path speed

    void Awake() override;
    void Start() override;

    void CivilianEvent();

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<kits::PathMover> mover_;
};

} // namespace game
