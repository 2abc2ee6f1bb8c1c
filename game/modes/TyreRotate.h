#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace game {

// The four wheels of a vehicle, spun together while `move` is set: each turns by `speed` ×
// `rotationVector` degrees about its local axes every frame. Level events switch it with `Move`.
class TyreRotate : public engine::Component {
public:
    static constexpr std::size_t kWheels = 4;

    engine::Vec3 rotationVector{1.0f, 0.0f, 0.0f};
    std::vector<engine::Ref<engine::GameObject>> tyres;
    float speed = 0.0f;
    bool move = false;

    void Start() override;
    void Update() override;
    void Move(bool m);
};

} // namespace game
