#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace kits {
class PathMover;
}

namespace game {

class DamageManager;
class TyreRotation;

// A driver who parks and gets out: the car drives to the parking spot (the script's object, a
// trigger volume), its wheels stop, and a second later the driver appears. The first shot makes
// him run for it (path speed 3) and the car race off (18). His death wins; losing is bound in the
// level content (`LevelFail`, say at the end of his path).
class LevelSix : public engine::Component {
public:
    engine::Ref<DamageManager> enemy;
    engine::Ref<kits::PathMover> enemyCar;
    std::vector<engine::Ref<TyreRotation>> tyres;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void LevelFail();

private:
    engine::Routine GetOut();

    bool check = false;
    bool check2 = false;
};

} // namespace game
