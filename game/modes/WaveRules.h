#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
struct DocumentComponent;
}

namespace game {

class SurvivalModeM;

// How long the wave controller's lists are, as content gives them.
struct WaveLists {
    bool pvp = false;
    std::size_t prefabs = 0, spawnPoints = 0, paths = 0, materials = 0, ragdolls = 0;
};

// What the lists must hold for the mode to spawn anyone: survival reads template, spawn place and
// path by enemy number, in parallel; PVP needs points besides the reserved one and a dead body per
// look. One message per fault, naming the fields.
std::vector<std::string> waveContentFaults(const WaveLists& lists);
std::vector<std::string> waveContentFaults(const SurvivalModeM& waves);
// The same rule over a component as a document gives it (`longshot validate`).
void checkWaveContent(const engine::DocumentComponent& component, std::vector<std::string>& faults);

} // namespace game
