#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// Three targets that must each die by a head shot: the third head-shot kill wins, any other kill
// loses at once.
class LevelTen : public engine::Component {
public:
    engine::Ref<DamageManager> enemy1;
    engine::Ref<DamageManager> enemy2;
    engine::Ref<DamageManager> enemy3;
    int counter = 0; // head-shot kills so far

    void Start() override;
    void Update() override;
    void LevelFail();

private:
    bool check1 = false;
    bool check2 = false;
    bool check3 = false;
    bool completeCheck = false;

    void judge(const engine::Ref<DamageManager>& enemy, bool& judged);
};

} // namespace game
