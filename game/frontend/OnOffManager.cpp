/*
 * Switches objects on and off for controls: SetFasle and SetActive play the click before they look
 * at the object, so a null one still clicks but changes nothing, while HideOffer works silently on
 * the referenced offer.
 */
#include "game/frontend/OnOffManager.h"

#include "engine/reflect/Registry.h"
#include "game/frontend/MenuControls.h"

namespace game {

void OnOffManager::SetFasle(engine::GameObject* g) {
    playClick(buttonAudioSource);
    if (g) g->setActive(false);
}

void OnOffManager::SetActive(engine::GameObject* g) {
    playClick(buttonAudioSource);
    if (g) g->setActive(true);
}

void OnOffManager::HideOffer() { setObjectActive(offer, false); }

LONGSHOT_COMPONENT(OnOffManager) {
    type.field("buttonAudioSource", &OnOffManager::buttonAudioSource)
        .field("offer", &OnOffManager::offer)
        .op("SetFasle", &OnOffManager::SetFasle)
        .op("SetActive", &OnOffManager::SetActive)
        .op("HideOffer", &OnOffManager::HideOffer);
}

} // namespace game
