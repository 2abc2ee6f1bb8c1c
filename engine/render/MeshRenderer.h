#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws the object's MeshFilter shape with a material. Disabling the component hides the object;
// the material may be changed at any time (skins, texture scrolling).
class MeshRenderer : public Component {
public:
    Material material;
    bool castShadows = true; // drawn into the sun's shadow map

    void setMainTexture(std::string path) { material.mainTexture = std::move(path); }
    void setColor(Vec4 color) { material.color = color; }
    void setTextureOffset(Vec2 offset) { material.mainTextureOffset = offset; }
};

} // namespace engine
