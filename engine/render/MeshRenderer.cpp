/*
 * Describes the mesh renderer to the reflection system, together with the material nested inside
 * it. The surface names come first, then the Material structure that has a surface field, then the
 * component, which exposes the whole material as one field; statics within one source file are
 * initialised in that order.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Registry.h"

namespace engine {

// Each number must equal the enumerator's value in Surface, which counts up from Plain at 0 to
// Paving at 13. A new kind needs an entry here, and kSurfaceCount, one more than the last value,
// must grow with it.
[[maybe_unused]] static const bool surfaceRegistered = registerEnum<Surface>("Surface", {{"Plain", 0},
                                                                                         {"Brick", 1},
                                                                                         {"Concrete", 2},
                                                                                         {"Plaster", 3},
                                                                                         {"Asphalt", 4},
                                                                                         {"Roof", 5},
                                                                                         {"Glass", 6},
                                                                                         {"Foliage", 7},
                                                                                         {"Cloth", 8},
                                                                                         {"Metal", 9},
                                                                                         {"Wood", 10},
                                                                                         {"Ground", 11},
                                                                                         {"Water", 12},
                                                                                         {"Paving", 13}});

// Material is a plain struct, not a component, so it is registered through a StructBuilder rather
// than LONGSHOT_COMPONENT.
[[maybe_unused]] static const bool materialRegistered = registerStruct<Material>("Material", [](StructBuilder<Material>& s) {
    // Each range() goes with the field before it: tiling stays within 0 to 1000, and glowShare,
    // being a fraction, within 0 to 1.
    s.field("color", &Material::color)
        .field("mainTexture", &Material::mainTexture)
        .field("mainTextureOffset", &Material::mainTextureOffset)
        .field("surface", &Material::surface)
        .field("tiling", &Material::tiling)
        .range(0, 1000)
        .field("emission", &Material::emission)
        .field("glow", &Material::glow)
        .field("glowShare", &Material::glowShare)
        .range(0, 1);
});

LONGSHOT_COMPONENT(MeshRenderer) {
    type.field("material", &MeshRenderer::material).field("castShadows", &MeshRenderer::castShadows);
}

} // namespace engine
