#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {

// Shapes the renderer builds in code, so levels can be blocked out without model files.
enum class PrimitiveType : int { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// The shape an object's renderer draws: a primitive, or a model file under the content folder
// (Wavefront OBJ) when `mesh` is set.
class MeshFilter : public Component {
public:
    PrimitiveType primitive = PrimitiveType::Cube;
    std::string mesh; // content path of a model; empty draws `primitive`
};

} // namespace engine
