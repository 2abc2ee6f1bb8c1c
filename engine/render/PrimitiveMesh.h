#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

// The built-in shapes, sized as level designers expect: cube 1 unit on a side, sphere 1 unit
// across, capsule and cylinder 2 units tall and 1 across (along Y), plane 10 × 10 units facing up
// (+Y) in 10 × 10 cells, quad 1 × 1 unit facing back (−Z) towards a camera looking forward.
// Round shapes go `segments` steps round their axis (a sphere two thirds as many pole to pole);
// fewer make a coarse copy for what is drawn small.
constexpr int kPrimitiveSegments = 24;
Mesh buildPrimitiveMesh(PrimitiveType type, int segments = kPrimitiveSegments);
// Sphere, capsule and cylinder: the shapes `segments` changes.
bool isRound(PrimitiveType type);

} // namespace engine
