#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

// The menu screens' top bar: the player's name and cash balance.
class TopBarScript : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> cashText;

    void OnEnable() override;
    // Called by the screens whenever name or cash change.
    void Initialization();
};

} // namespace game
