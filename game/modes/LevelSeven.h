#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// Three runners among civilians: the first shot sends the runners off at `runningSpeed`; all three
// dead wins, a civilian's death loses, and whichever comes first rules out the other.
class LevelSeven : public engine::Component {
public:
    engine::Ref<DamageManager> enemy1;
    engine::Ref<DamageManager> enemy2;
    engine::Ref<DamageManager> enemy3;
    engine::Ref<DamageManager> civilian1;
    engine::Ref<DamageManager> civilian2;
    float runningSpeed = 0.0f;

    void Start() override;
    void Update() override;
    void LevelFail();

private:
    bool check = false;
    bool check2 = false;
};

} // namespace game
