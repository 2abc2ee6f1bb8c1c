#pragma once

namespace engine {

// Which volume of the mix a sound follows.
enum class AudioGroup : int { Effects = 0, Music = 1 };

// The player's volumes over every sound: a master volume and one per group, each 0..1, held by the
// running engine (1 for a new one). Every source's volume is scaled by its group's and the master
// volume; changing them reaches sounds already playing.
class AudioMix {
public:
    static float master();
    static float volume(AudioGroup group);
    // What a sound of `group` is scaled by.
    static float gain(AudioGroup group) { return master() * volume(group); }
    // Values outside 0..1 are kept within it; not a number leaves the volume as it was.
    static void setVolumes(float master, float music, float effects);
};

} // namespace engine
