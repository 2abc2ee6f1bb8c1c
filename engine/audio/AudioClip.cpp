/*
 * Registers AudioClip as an asset type during static initialisation, tying each name allowed in an
 * asset's "fields" object to the member it fills.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/AssetTypes.h"

namespace engine {

LONGSHOT_ASSET(AudioClip) {
    type.field("name", &AudioClip::name)
        .field("length", &AudioClip::length)
        .field("synth", &AudioClip::synth)
        .field("samples", &AudioClip::samples)
        .field("frequency", &AudioClip::frequency)
        .range(1, 384000)
        .field("caption", &AudioClip::caption)
        .field("captionPlace", &AudioClip::captionPlace);
}

} // namespace engine
