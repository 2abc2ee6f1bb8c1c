#pragma once

#include "engine/core/Component.h"

namespace game {

// Hides its own object, from a control or an animation event.
class HideGameobject : public engine::Component {
public:
    void HideThis() { gameObject().setActive(false); }
};

} // namespace game
