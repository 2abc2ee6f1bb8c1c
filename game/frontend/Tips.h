#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

// A tip label: blanked when it appears.
class Tips : public engine::Component {
public:
    std::vector<std::string> tips;

    void OnEnable() override { ShowTip(); }
    void ShowTip();

private:
    engine::Ref<engine::Text> text;
};

} // namespace game
