#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// A target that makes for an escape spot among civilians: its death wins, a civilian's death loses
// (the first decides). The script's object is the escape spot: a trigger volume that a character
// reaching it sets off; if the target is still alive 1.5 s later, it is gone and the mission lost.
class LevelFive : public engine::Component {
public:
    engine::Ref<DamageManager> enemy;
    engine::Ref<DamageManager> civialianOne;
    engine::Ref<DamageManager> civialianTwo;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Escape();

    bool check = false;
    bool escaping = false; // one escape per level, however many body parts reach the spot
};

} // namespace game
