/*
 * Applies every listed skin, in list order, when Space goes down or the registered `ChangeTexture`
 * operation is called; an empty list changes nothing.
 */
#include "game/player/SniperTexture.h"

#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"

namespace game {

void SniperTexture::Update() {
    if (engine::Input::getKeyDown(engine::KeyCode::Space)) ChangeTexture();
}

void SniperTexture::ChangeTexture() {
    for (const GunSkin& skin : attributes) skin.apply();
}

LONGSHOT_COMPONENT(SniperTexture) {
    type.field("attributes", &SniperTexture::attributes).op("ChangeTexture", &SniperTexture::ChangeTexture);
}

} // namespace game
