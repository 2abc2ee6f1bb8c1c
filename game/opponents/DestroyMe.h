#pragma once

#include "engine/core/Component.h"

namespace game {

// A trigger volume that removes any character walking into it, reported to the kill registry as
// an enemy killed without a head shot.
class DestroyMe : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
