#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// A target beside one civilian: each outcome is asked for once on its own.
class LevelFiveA : public engine::Component {
public:
    engine::Ref<DamageManager> enemy;
    engine::Ref<DamageManager> civilian;

    void Start() override;
    void Update() override;

private:
    bool check = false;
    bool check2 = false;
};

} // namespace game
