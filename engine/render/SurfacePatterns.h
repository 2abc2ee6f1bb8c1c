#pragma once

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

#include <cstdint>
#include <vector>

namespace engine {

// How a kind of surface catches the light, besides its pattern.
struct SurfaceLook {
    float tiling;      // metres per repeat of the pattern
    float specular;    // strength of the sun's highlight
    float shininess;   // its tightness (Blinn exponent)
    float reflectance; // share of the sky seen mirrored at grazing angles
};

const SurfaceLook& surfaceLook(Surface kind);

// What a bullet raises where it strikes a surface: brick dust, plaster and concrete powder, earth,
// leaves, splinters, sparks off metal, glass shards, a splash of water. `color` is the puff's
// colour (alpha its opacity), `growth` how much the puff spreads, `gravity` how fast it falls,
// `look` how its particles are drawn (streaking sparks, spinning splinters and shards).
struct ImpactPuff {
    Vec4 color;
    float growth;
    float gravity;
    ParticleSystem::Look look = ParticleSystem::Look::Soft;
};

ImpactPuff impactPuff(Surface kind, Vec4 surfaceColor);

// The generated pattern of a surface kind: square, `size` pixels on a side, seamless when
// repeated, bottom row first (as textures are uploaded).
//   albedo: rgb multiplies the material's colour, 128 standing for 1 (brighter mortar and frames
//           go above it); alpha is the shine mask (window panes, puddles, metal).
//   normal: rgb the relief's normal in the face's own axes (x along the pattern's width, y up its
//           height, z out of the face), each -1..1 stored as 0..255; alpha the height.
struct SurfaceImage {
    int size = 0;
    std::vector<std::uint8_t> albedo;
    std::vector<std::uint8_t> normal;
};

// The same image for the same kind and size, on every machine. Plain gives a flat grey.
SurfaceImage generateSurface(Surface kind, int size);

// A seamless single-channel cloud cover for the sky (0 clear, 255 thick), `size` on a side.
std::vector<std::uint8_t> generateClouds(int size);

} // namespace engine
