#include "game/frontend/ApplyGunTexture.h"

#include "engine/reflect/Registry.h"
#include "engine/render/MeshRenderer.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

// A saved skin this part has no material for (a damaged profile, a skin added later) wears the
// first one.
void ApplyGunTexture::OnEnable() {
    if (mats.empty()) return;
    int skin = PlayerPrefsManager::GetCurrentlySelectedSkinPref();
    if (skin < 0 || skin >= static_cast<int>(mats.size())) skin = 0;
    if (auto* renderer = gameObject().getComponent<engine::MeshRenderer>())
        renderer->material = mats[static_cast<std::size_t>(skin)];
}

LONGSHOT_COMPONENT(ApplyGunTexture) { type.field("mats", &ApplyGunTexture::mats); }

} // namespace game
