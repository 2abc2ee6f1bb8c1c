/*
 * Copies the agreement text into its label whenever the panel is enabled, replacing what the label
 * held, and leaves opening the policy page to OutsideLinks.
 */
#include "game/frontend/PrivacyPolicy.h"

#include "engine/reflect/Registry.h"
#include "game/services/OutsideLinks.h"

namespace game {

void PrivacyPolicy::OnEnable() {
    if (m_Text_privacyPolicy) m_Text_privacyPolicy->text = AgrementText;
}

void PrivacyPolicy::OpenPolicyPage() { OutsideLinks::open(OutsideLinks::privacyPolicyPage()); }

LONGSHOT_COMPONENT(PrivacyPolicy) {
    type.field("m_Text_privacyPolicy", &PrivacyPolicy::m_Text_privacyPolicy)
        .field("AgrementText", &PrivacyPolicy::AgrementText)
        .op("OpenPolicyPage", &PrivacyPolicy::OpenPolicyPage);
}

} // namespace game
