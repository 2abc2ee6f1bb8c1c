#pragma once

#include "engine/core/Component.h"

namespace kits {
class PathMover;
}

namespace game {

class DamageManager;

// A pilot and a bus crew: the pilot's death grounds the helicopter, the crew's stops the bus, all
// three dead wins.
class LevelFourteen : public engine::Component {
public:
    engine::Ref<DamageManager> enemy1;
    engine::Ref<DamageManager> enemy3;
    engine::Ref<DamageManager> enemy4;
    engine::Ref<kits::PathMover> bus;
    engine::Ref<kits::PathMover> helicopter;

    void Start() override;
    void Update() override;
    void LevelFailed();

private:
    bool check = false;
    bool busCheck = false;
    bool heliCheck = false;
};

} // namespace game
