/*
 * Applies textures to renderers by index up to the shorter list, skipping null renderers, and
 * registers the struct for reflection.
 */
#include "game/frontend/GunSkin.h"

#include "engine/reflect/Field.h"

#include <algorithm>

namespace game {

void GunSkin::apply() const {
    const std::size_t n = std::min(mesh.size(), mat.size());
    for (std::size_t j = 0; j < n; ++j)
        if (engine::MeshRenderer* renderer = mesh[j].get()) renderer->setMainTexture(mat[j]);
}

namespace {
// The flag exists for its initializer, which registers at static initialization.
[[maybe_unused]] const bool kGunSkinRegistered = engine::registerStruct<GunSkin>(
    "GunSkin", [](engine::StructBuilder<GunSkin>& s) { s.field("mesh", &GunSkin::mesh).field("mat", &GunSkin::mat); });
} // namespace

} // namespace game
