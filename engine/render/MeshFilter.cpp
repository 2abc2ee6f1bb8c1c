/*
 * Registers the primitive names and the two fields that choose a shape, so that content can set
 * them.
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflect/Registry.h"

namespace engine {

// PrimitiveType leaves its values implicit, so these numbers follow its declaration order;
// reordering it means renumbering here.
[[maybe_unused]] static const bool primitiveTypeRegistered = registerEnum<PrimitiveType>(
    "PrimitiveType", {{"Cube", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4}, {"Quad", 5}});

LONGSHOT_COMPONENT(MeshFilter) { type.field("primitive", &MeshFilter::primitive).field("mesh", &MeshFilter::mesh); }

} // namespace engine
