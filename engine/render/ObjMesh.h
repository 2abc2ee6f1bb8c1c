#pragma once

#include "engine/render/Mesh.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads a Wavefront OBJ model: positions, optional texture coordinates and normals, polygon faces
// (fanned into triangles, counter-clockwise seen from outside as OBJ files have them). Missing
// normals are the faces' own. Returns nothing and sets `error` (with the line number) on bad input.
std::optional<Mesh> parseObj(std::string_view text, std::string& error);
// Reads and parses the OBJ file at `path`; `error` says why when it returns nothing.
std::optional<Mesh> loadObj(const std::string& path, std::string& error);

} // namespace engine
