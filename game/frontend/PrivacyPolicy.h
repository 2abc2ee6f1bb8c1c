#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// The agreement panel: shows the agreement text, and opens the full policy online on request.
class PrivacyPolicy : public engine::Component {
public:
    engine::Ref<engine::Text> m_Text_privacyPolicy;
    std::string AgrementText;

    void OnEnable() override;

    // Opens the privacy-policy page of the build settings.
    void OpenPolicyPage();
};

} // namespace game
