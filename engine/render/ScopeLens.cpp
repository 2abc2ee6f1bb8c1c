/*
 * Registers the lens's four numbers by name, each with a range: up to 0.5 for the distortion, up
 * to 1 for the others.
 */
#include "engine/render/ScopeLens.h"

#include "engine/reflect/Registry.h"

namespace engine {

LONGSHOT_COMPONENT(ScopeLens) {
    type.field("radius", &ScopeLens::radius)
        .range(0, 1)
        .field("distortion", &ScopeLens::distortion)
        .range(0, 0.5)
        .field("vignette", &ScopeLens::vignette)
        .range(0, 1)
        .field("outsideDim", &ScopeLens::outsideDim)
        .range(0, 1);
}

} // namespace engine
