#pragma once

#include "engine/core/Asset.h"

#include <string>
#include <vector>

namespace engine {

// A sound, shared by path. The headless build only needs its length (it decides how long a
// source counts as playing); the desktop build plays `samples` when present, otherwise it
// synthesises the sound named by `synth` ("shot", "bolt", "click", ...), so the game ships
// without recorded audio files.
class AudioClip : public Asset {
public:
    std::string name;
    float length = 0.0f;        // seconds at pitch 1
    std::string synth;          // synthesiser recipe for the desktop build
    std::vector<float> samples; // optional mono samples in -1..1
    int frequency = 44100;      // sample rate of `samples`
    std::string caption;        // what captions show for it ("Gunfire"); empty for none
    bool captionPlace = false;  // captions also say where it comes from
};

} // namespace engine
