#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Reads the frame just drawn into the window's back buffer (before it is presented). The OpenGL
// errors raised before it are logged as errors first: nothing else reads them, so each kind raised
// during a screenshot run is reported.
std::vector<std::uint8_t> readFramePixels(int width, int height);
// Writes RGB rows stored bottom row first (as OpenGL reads them) as a PNG, top row first.
bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgbBottomUp, int width, int height);

} // namespace app
