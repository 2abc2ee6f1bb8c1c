#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// Two targets among two civilians: both targets dead wins, either civilian dead loses; the first
// decides.
class LevelThree : public engine::Component {
public:
    engine::Ref<DamageManager> enemyOne;
    engine::Ref<DamageManager> enemyTwo;
    engine::Ref<DamageManager> civialianOne;
    engine::Ref<DamageManager> civialianTwo;

    void Start() override;
    void Update() override;

private:
    bool check = false;
};

} // namespace game
