#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// A head-shot target among civilians: only a head shot wins; a body shot, or a civilian's death,
// loses.
class LevelFour : public engine::Component {
public:
    engine::Ref<DamageManager> civilianOne;
    engine::Ref<DamageManager> civilianTwo;
    engine::Ref<DamageManager> civilianThree;
    engine::Ref<DamageManager> enemy;

    void Start() override;
    void Update() override;
    void LevelFail();

private:
    bool check = false;
};

} // namespace game
