#pragma once

#include "engine/render/MeshRenderer.h"

#include <string>
#include <vector>

namespace game {

// One skin of a sniper's rifle: the renderers of its parts and, paired by position, the texture
// each part wears.
struct GunSkin {
    std::vector<engine::Ref<engine::MeshRenderer>> mesh;
    std::vector<std::string> mat; // texture paths

    // Puts each texture on the renderer at the same position; unpaired entries are left alone.
    void apply() const;
};

} // namespace game
