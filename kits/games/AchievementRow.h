#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace kits {

// One achievement on the games service's achievements screen: what it is (its id is the value of
// the setting named `idSetting`) and how far the player has got.
class AchievementRow : public engine::Component {
public:
    std::string idSetting;
    std::string title;
    std::string description;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progressBar;

    std::string achievementId() const;
    // Shows `progress` (0..100): "42%", or "Unlocked" at 100.
    void show(double progress);
};

} // namespace kits
