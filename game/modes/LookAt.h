#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps a look target that level events hand over; nothing in the game reads it yet.
class LookAt : public engine::Component {
public:
    void SetLookObject(engine::GameObject* obj);
    engine::GameObject* lookObject() const { return lookObject_.get(); }

private:
    engine::Ref<engine::GameObject> lookObject_;
};

} // namespace game
