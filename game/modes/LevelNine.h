#pragma once

#include "engine/core/Component.h"

namespace kits {
class PathMover;
}

namespace game {

class DamageManager;

// Two targets that set off along their paths at the first shot; both dead wins.
class LevelNine : public engine::Component {
public:
    engine::Ref<DamageManager> enemy1;
    engine::Ref<DamageManager> enemy2;
    engine::Ref<kits::PathMover> enemy1Spline;
    engine::Ref<kits::PathMover> enemy2Spline;

    void Start() override;
    void Update() override;
    void LevelFail();

private:
    bool check = false;
    bool check3 = false;
};

} // namespace game
