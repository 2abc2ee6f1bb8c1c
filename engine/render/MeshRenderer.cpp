#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Registry.h"

namespace engine {

[[maybe_unused]] static const bool materialRegistered = registerStruct<Material>("Material", [](StructBuilder<Material>& s) {
    s.field("color", &Material::color)
        .field("mainTexture", &Material::mainTexture)
        .field("mainTextureOffset", &Material::mainTextureOffset);
});

LONGSHOT_COMPONENT(MeshRenderer) {
    type.field("material", &MeshRenderer::material).field("castShadows", &MeshRenderer::castShadows);
}

} // namespace engine
