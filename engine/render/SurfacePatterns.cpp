/*
 * Builds surface textures and a cloud map from arithmetic alone, and holds the small tables that
 * go with each kind of surface. generateSurface asks sample for one Texel per pixel, stores its
 * colour and mask, and keeps the heights for a second pass that turns their slopes into normals.
 * The patterns draw their irregularity from hash by way of random01, noise and fbm, whose lattices
 * wrap at a whole period so that opposite edges meet. Nothing is remembered between calls:
 * changing a seed or a constant changes the picture for good.
 */
#include "engine/render/SurfacePatterns.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// A sine of n * u * kTwoPi meets itself at the edges of the repeat only when n is whole.
constexpr float kTwoPi = 6.28318530718f;

// Indexed by Surface: tiling (m), specular, shininess, reflectance.
constexpr std::array<SurfaceLook, kSurfaceCount> kLooks{{
    {1.0f, 0.10f, 16.0f, 0.00f},  // Plain
    {0.9f, 0.04f, 12.0f, 0.00f},  // Brick: 4 bricks by 12 courses
    {2.0f, 0.06f, 14.0f, 0.00f},  // Concrete
    {2.0f, 0.05f, 12.0f, 0.00f},  // Plaster
    {3.0f, 0.08f, 20.0f, 0.02f},  // Asphalt
    {1.2f, 0.10f, 18.0f, 0.00f},  // Roof: 6 rows of tiles
    {1.5f, 0.90f, 90.0f, 0.55f},  // Glass: one window bay
    {1.6f, 0.05f, 10.0f, 0.00f},  // Foliage
    {0.4f, 0.03f, 8.0f, 0.00f},   // Cloth
    {1.2f, 0.60f, 40.0f, 0.15f},  // Metal: corrugated sheet
    {1.0f, 0.06f, 14.0f, 0.00f},  // Wood: 5 planks
    {4.0f, 0.03f, 10.0f, 0.00f},  // Ground
    {6.0f, 1.00f, 120.0f, 0.65f}, // Water
    {1.2f, 0.06f, 16.0f, 0.00f},  // Paving: 2 by 2 slabs
}};

// Unsigned arithmetic wraps on overflow, so large products and negative coordinates are well
// defined here. The shifts fold high bits down into the low ones, which are the ones random01
// keeps.
std::uint32_t hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and 1 is never
// reached.
float random01(int x, int y, std::uint32_t seed) { return static_cast<float>(hash(x, y, seed) & 0xffffffu) / 16777216.0f; }

// The % operator keeps the sign of its left side, hence the second step: wrap(-1, 4) goes -1, 3,
// 3. The period must be positive.
int wrap(int i, int period) { return ((i % period) + period) % period; }

// Value noise on a lattice of `px` by `py` cells across the image, so it repeats seamlessly.
float noise(float u, float v, int px, int py, std::uint32_t seed) {
    const float x = u * static_cast<float>(px), y = v * static_cast<float>(py);
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    // Easing the fractions flattens the slope at the lattice points, which would otherwise show as
    // creases in the relief.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    // The far neighbour of the last cell is the first one: with px = 4 and u = 0.95, x is 3.8, so
    // the blend runs from column 3 to column 0, just where the next repeat begins.
    const int x0 = wrap(ix, px), x1 = wrap(ix + 1, px), y0 = wrap(iy, py), y1 = wrap(iy + 1, py);
    const float a = random01(x0, y0, seed), b = random01(x1, y0, seed), c = random01(x0, y1, seed), d = random01(x1, y1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float noise(float u, float v, int period, std::uint32_t seed) { return noise(u, v, period, period, seed); }

// Octaves of noise from `period` cells up, 0..1 around 0.5.
float fbm(float u, float v, int period, int octaves, std::uint32_t seed) {
    // Dividing by the summed weights keeps the result in 0..1 whatever the octave count: three
    // octaves weigh 0.5, 0.25 and 0.125, and total is 0.875. At least one octave is needed, as
    // total stays 0 without it.
    float sum = 0, amp = 0.5f, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, so the finer lattices don't repeat the values of the
        // coarser ones.
        sum += noise(u, v, period, seed + static_cast<std::uint32_t>(o) * 101u) * amp;
        total += amp;
        amp *= 0.5f;
        // Doubling keeps the period whole, so the finer octaves tile as well.
        period *= 2;
    }
    return sum / total;
}

// The edges may be given in falling order, which turns the ramp round: smooth(0.42, 0.34, x) is 1
// at 0.34 and 0 at 0.42. They must not be equal, as their difference is the divisor.
float smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Rounding down rather than toward zero keeps the result at 0 or above for negative input too:
// -0.25 gives 0.75.
float fract(float x) { return x - std::floor(x); }

// What one texel of a pattern is: colour multiplier (1 = the material's own), relief height
// (0..1) and shine mask.
struct Texel {
    float r = 1, g = 1, b = 1;
    float height = 0.5f;
    float mask = 0;
};

Texel grey(float v, float height, float mask = 0) { return {v, v, v, height, mask}; }

// A running bond of bricks: `columns` bricks and `rows` courses per repeat; the distance to the
// nearest joint (in course heights) shapes the bevel and the mortar.
Texel brick(float u, float v) {
    // The row count must stay even: odd rows are shifted by half a brick, and the alternation has
    // to carry on across the top edge into the next repeat.
    constexpr int columns = 4, rows = 12;
    const float y = v * rows;
    const int row = static_cast<int>(std::floor(y));
    const float x = u * columns + (row % 2 ? 0.5f : 0.0f);
    const int col = static_cast<int>(std::floor(x));
    // The factor 3 below follows from the tiling: 0.9 m over 4 bricks is 0.225 m, over 12 courses
    // 0.075 m. Without it the upright joints would come out three times as wide as the level ones.
    const float fx = fract(x), fy = fract(y);
    // In course heights: a brick is 3 course-heights long.
    const float edge = std::min({fx * 3.0f, (1 - fx) * 3.0f, fy, 1 - fy});
    const float mortar = 0.09f;
    // Mortar fills the first 0.09 of a course height from the joint, and the bevel climbs to the
    // full face at 0.17.
    const float face = smooth(mortar, mortar + 0.08f, edge);
    // In a shifted row x runs up to 4.5, so the brick cut by the right edge has col 4. Wrapping
    // gives it the id of column 0, and both halves share one tone.
    const int id = wrap(col, columns) + row * columns;
    // Tones spread over 0.86 to 1.14, and about 8 bricks in 100 are darker by a further 0.22.
    const float tone = 0.86f + 0.28f * random01(id, 7, 11u) - (random01(id, 3, 5u) < 0.08f ? 0.22f : 0.0f);
    const float grain = 0.9f + 0.2f * fbm(u, v, 16, 3, 3u);
    const float brickLight = tone * grain;
    // Values above 1 are allowed: generateSurface halves the colours before storing them, which
    // leaves room up to 2.
    const float mortarLight = 1.45f * (0.94f + 0.12f * fbm(u, v, 32, 2, 9u));
    const float value = mortarLight + (brickLight - mortarLight) * face;
    return grey(value, 0.25f + 0.7f * face + 0.05f * grain, 0);
}

Texel concrete(float u, float v) {
    const float broad = fbm(u, v, 4, 4, 21u);
    const float fine = noise(u, v, 128, 23u);
    // The pores sit on a fixed grid of 256 by 256 cells whatever the image size, and about 1.2% of
    // the cells are darkened.
    const float pores = random01(static_cast<int>(u * 256), static_cast<int>(v * 256), 25u) < 0.012f ? 0.75f : 1.0f;
    // Faint seams of the formwork every half repeat.
    const float seam = 1.0f - 0.07f * (1.0f - smooth(0.0f, 0.006f, std::abs(fract(v * 2.0f + 0.5f) - 0.5f)));
    // The seam term dips by 7% where v * 2 is whole, at v = 0, 0.5 and 1, so the line on the edge
    // joins up with the next repeat.
    const float value = (0.86f + 0.26f * broad + 0.06f * fine) * pores * seam;
    return grey(value, 0.4f + 0.3f * broad + 0.2f * fine, 0);
}

Texel plaster(float u, float v) {
    const float broad = fbm(u, v, 3, 3, 31u);
    const float grain = fbm(u, v, 64, 2, 33u);
    // Cracks follow the contour where the noise crosses 0.5, which gives thin winding lines
    // without drawing any; they darken by at most 12%.
    const float crack = 1.0f - 0.12f * (1.0f - smooth(0.0f, 0.015f, std::abs(fbm(u, v, 6, 3, 35u) - 0.5f)));
    const float value = (0.9f + 0.18f * broad + 0.06f * grain) * crack;
    return grey(value, 0.45f + 0.35f * grain + 0.1f * broad, 0);
}

Texel asphalt(float u, float v) {
    const float speck = noise(u, v, 192, 41u);
    // One patch value drives the brightness, the height and the puddle mask, so water lies where
    // the surface is also darker and lower.
    const float patch = fbm(u, v, 3, 3, 43u);
    const float stones = speck > 0.78f ? 1.25f : speck < 0.2f ? 0.8f : 1.0f;
    const float value = (0.78f + 0.34f * patch) * stones;
    // Low patches gather water when it rains.
    const float puddle = smooth(0.42f, 0.34f, patch);
    // The puddle edges are given in falling order: the mask is full at a patch of 0.34 or less and
    // gone from 0.42 up.
    return grey(value, 0.3f + 0.4f * speck + 0.2f * patch, puddle);
}

// Overlapping roof tiles: each row's tile rises from its lower edge (thick, shadowed under) to
// where the row above covers it.
Texel roof(float u, float v) {
    // Laid out like brick, with the same need for an even row count and a wrapped column in the
    // id.
    constexpr int columns = 6, rows = 6;
    const float y = v * rows;
    const int row = static_cast<int>(std::floor(y));
    const float x = u * columns + (row % 2 ? 0.5f : 0.0f);
    const int col = static_cast<int>(std::floor(x));
    const float fx = fract(x), fy = fract(y);
    const float rise = 1.0f - fy; // the lower edge (fy = 0) stands out most
    const float side = smooth(0.0f, 0.06f, std::min(fx, 1 - fx));
    const int id = wrap(col, columns) + row * columns;
    const float tone = 0.85f + 0.3f * random01(id, 1, 51u);
    // The shade is deepest right at the lower edge, 0.65, and has cleared by 12% of the row's
    // height.
    const float shadow = 0.65f + 0.35f * smooth(0.0f, 0.12f, fy);
    const float value = tone * shadow * (0.75f + 0.25f * side) * (0.95f + 0.1f * fbm(u, v, 32, 2, 53u));
    // Mid-tile the height falls from 0.9 at the lower edge to 0.2 at the upper one, so it jumps at
    // the start of the next row; that step gives the normals their hard edge.
    return grey(value, 0.2f + 0.7f * rise * side, 0.0f);
}

// One window bay: a frame round the edge, a mullion and a transom; the mask is the glass.
Texel glass(float u, float v) {
    const float frame = 0.06f, bar = 0.022f;
    const float edge = std::min({u, 1 - u, v, 1 - v});
    const float mullion = std::abs(u - 0.5f);
    const float transom = std::abs(v - 0.68f);
    // The frame is solid up to 0.05 from the border and fades out by 0.06; the bars do the same
    // between 0.014 and 0.022 from their centre lines.
    const float inFrame = 1.0f - smooth(frame - 0.01f, frame, edge);
    const float inBars = 1.0f - smooth(bar - 0.008f, bar, std::min(mullion, transom));
    const float solid = std::max(inFrame, inBars);
    // Panes: darker toward the top, with a faint streak of reflection.
    const float pane =
        0.8f + 0.25f * v +
        0.12f * smooth(0.35f, 0.4f, fract(u * 0.9f + v * 0.6f)) * (1 - smooth(0.4f, 0.5f, fract(u * 0.9f + v * 0.6f)));
    const float frameLight = 1.6f;
    // The streak's factors 0.9 and 0.6 aren't whole, so it would not meet itself at the edges. The
    // border is covered by solid frame, which hides the break; a thinner frame must still cover
    // it.
    const float value = pane + (frameLight - pane) * solid;
    // The mask is the exact complement of the solid parts, so frame and bars don't shine like the
    // panes.
    return grey(value, 0.3f + 0.6f * solid, 1.0f - solid);
}

// Leaves in clumps: cells of random leaf centres; gaps between them fall into shade.
Texel foliage(float u, float v) {
    constexpr int cells = 10;
    // Larger than any distance the search can meet, so the first leaf tried always replaces it.
    float best = 9.0f;
    float tone = 1.0f;
    const float x = u * cells, y = v * cells;
    const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    // Looking one cell to each side is enough: a leaf centre beyond that is at least 1 away, while
    // a leaf ends at 0.55. Wider leaves would need a wider search.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int ix = cx + dx, iy = cy + dy;
            for (int k = 0; k < 3; ++k) {
                const auto seed = static_cast<std::uint32_t>(61 + k * 7);
                // The random offset comes from the wrapped cell but is added to the unwrapped one.
                // Cell -1 thus holds the leaves of cell 9, placed just left of the edge, and
                // leaves cross the border whole.
                const float px = static_cast<float>(ix) + random01(wrap(ix, cells), wrap(iy, cells), seed);
                const float py = static_cast<float>(iy) + random01(wrap(ix, cells), wrap(iy, cells), seed + 1);
                // Height counts 1.6 times as much as width, which makes the leaves wider than they
                // are tall.
                const float d = std::hypot((x - px) * 1.0f, (y - py) * 1.6f);
                if (d < best) {
                    best = d;
                    tone = 0.8f + 0.4f * random01(wrap(ix, cells) * 3 + k, wrap(iy, cells), seed + 2);
                }
            }
        }
    const float leaf = 1.0f - smooth(0.25f, 0.55f, best);
    // Gaps drop to 0.45 of the leaf's tone and leaf centres reach 1.2 of it.
    const float light = (0.45f + 0.75f * leaf) * tone;
    return {light * 1.02f, light, light * 0.9f, leaf * 0.9f + 0.05f, 0.0f};
}

// A plain weave under a few soft folds.
Texel cloth(float u, float v) {
    // The count must be whole for the sines to tile, and even for the over and under of the weave
    // to keep alternating across the edge.
    constexpr float threads = 48.0f;
    const float warp = 0.5f + 0.5f * std::sin(u * threads * kTwoPi);
    const float weft = 0.5f + 0.5f * std::sin(v * threads * kTwoPi);
    const bool over = (static_cast<int>(std::floor(u * threads)) + static_cast<int>(std::floor(v * threads))) % 2 == 0;
    const float weave = over ? warp : weft;
    const float fold = fbm(u, v, 2, 3, 71u);
    const float value = (0.88f + 0.12f * weave) * (0.8f + 0.4f * fold);
    return grey(value, 0.4f * weave + 0.6f * fold, 0);
}

// Corrugated sheet with streaks of weather down it.
Texel metal(float u, float v) {
    const float ridge = 0.5f + 0.5f * std::sin(u * 10.0f * kTwoPi);
    // Many cells across and only two up the image stretch the noise into long upright streaks;
    // they vary the brightness and the shine together.
    const float streak = noise(u, v, 32, 2, 81u);
    const float value = (0.9f + 0.14f * ridge) * (0.9f + 0.2f * streak) * (0.95f + 0.1f * fbm(u, v, 8, 2, 83u));
    return grey(value, ridge, 0.6f + 0.4f * streak);
}

// Planks across the repeat with grain along them and dark gaps between.
Texel wood(float u, float v) {
    constexpr int planks = 5;
    const float y = v * planks;
    const int plank = static_cast<int>(std::floor(y));
    const float fy = fract(y);
    const float gap = smooth(0.0f, 0.05f, std::min(fy, 1 - fy));
    // Scaling v by 8 squeezes the noise upright, so the grain runs along u. Seed and offset change
    // from plank to plank, and the breaks this makes fall in the dark gaps.
    const float grain = fbm(u, v * 8.0f - static_cast<float>(plank) * 0.37f, 4, 3, 91u + static_cast<std::uint32_t>(plank));
    // Three rings per plank, bent by the grain; without that term they would be straight lines.
    const float rings = 0.5f + 0.5f * std::sin((v * planks * 3.0f + grain * 6.0f) * kTwoPi);
    const float tone = 0.85f + 0.3f * random01(plank, 0, 93u);
    const float value = tone * (0.85f + 0.15f * rings) * (0.35f + 0.65f * gap);
    return {value * 1.03f, value, value * 0.95f, gap * (0.7f + 0.3f * rings), 0};
}

// Earth and grass: broad blotches, small stones, fine grain.
Texel ground(float u, float v) {
    const float broad = fbm(u, v, 4, 4, 101u);
    const float fine = noise(u, v, 128, 103u);
    const float stone = noise(u, v, 48, 105u) > 0.8f ? 1.2f : 1.0f;
    const float value = (0.72f + 0.5f * broad) * (0.92f + 0.16f * fine) * stone;
    // Blotches brighter than the middle lean toward red and dark ones toward blue, by at most 2%.
    const float warm = 0.04f * (broad - 0.5f);
    return {value * (1 + warm), value, value * (1 - warm), 0.3f + 0.4f * broad + 0.3f * fine, 0};
}

// Ripples: waves with whole numbers of crests across the repeat, so they tile.
Texel water(float u, float v) {
    // The swings add up to 0.43 at most, so h stays within 0.07 and 0.93 and the clamp below only
    // matters if the amplitudes grow.
    const float h = 0.5f + 0.18f * std::sin((u * 3 + v * 2) * kTwoPi) + 0.12f * std::sin((u * -5 + v * 4) * kTwoPi + 1.3f) +
                    0.08f * std::sin((u * 9 - v * 7) * kTwoPi + 0.4f) + 0.1f * (fbm(u, v, 16, 2, 111u) - 0.5f);
    return grey(0.95f + 0.1f * h, std::clamp(h, 0.0f, 1.0f), 1.0f);
}

// Square slabs with thin joints.
Texel paving(float u, float v) {
    constexpr int slabs = 2;
    const float x = u * slabs, y = v * slabs;
    const float edge = std::min({fract(x), 1 - fract(x), fract(y), 1 - fract(y)});
    // The joint takes 0.012 of a slab on each side, about 7 mm of a 0.6 m slab, and the face is
    // level from 0.03 on.
    const float face = smooth(0.012f, 0.03f, edge);
    const int id = wrap(static_cast<int>(std::floor(x)), slabs) + wrap(static_cast<int>(std::floor(y)), slabs) * slabs;
    const float tone = 0.9f + 0.2f * random01(id, 2, 121u);
    const float value = (0.55f + (tone * (0.93f + 0.14f * fbm(u, v, 16, 3, 123u)) - 0.55f) * face);
    return grey(value, 0.2f + 0.75f * face, 0);
}

// Plain, and any value outside the enum, drops out of the switch to the flat texel; a new kind
// needs its own case here, or it shows no pattern.
Texel sample(Surface kind, float u, float v) {
    switch (kind) {
    case Surface::Brick:
        return brick(u, v);
    case Surface::Concrete:
        return concrete(u, v);
    case Surface::Plaster:
        return plaster(u, v);
    case Surface::Asphalt:
        return asphalt(u, v);
    case Surface::Roof:
        return roof(u, v);
    case Surface::Glass:
        return glass(u, v);
    case Surface::Foliage:
        return foliage(u, v);
    case Surface::Cloth:
        return cloth(u, v);
    case Surface::Metal:
        return metal(u, v);
    case Surface::Wood:
        return wood(u, v);
    case Surface::Ground:
        return ground(u, v);
    case Surface::Water:
        return water(u, v);
    case Surface::Paving:
        return paving(u, v);
    case Surface::Plain:
        break;
    }
    return grey(1.0f, 0.5f);
}

// How far the relief leans the light: height units per repeat.
float reliefDepth(Surface kind) {
    switch (kind) {
    case Surface::Brick:
        return 0.9f;
    case Surface::Roof:
        return 1.4f;
    case Surface::Metal:
        return 0.5f;
    case Surface::Wood:
        return 0.8f;
    case Surface::Paving:
        return 0.8f;
    case Surface::Foliage:
        return 1.2f;
    case Surface::Water:
        return 0.25f;
    case Surface::Glass:
        return 0.5f;
    case Surface::Cloth:
        return 0.5f;
    // Concrete, Plaster, Asphalt and Ground end here; Plain does too, but its height is constant
    // and gives no slope.
    default:
        return 0.35f;
    }
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

const SurfaceLook& surfaceLook(Surface kind) {
    // An out-of-range kind gets the nearest end of the table instead of reading past it. The table
    // must stay in the enum's order.
    const int i = std::clamp(static_cast<int>(kind), 0, kSurfaceCount - 1);
    return kLooks[static_cast<std::size_t>(i)];
}

ImpactPuff impactPuff(Surface kind, Vec4 surfaceColor) {
    const Vec3 own(surfaceColor);
    // Shifts the surface's own colour toward the tone by share: a red of 0.5 on brick becomes 0.5
    // + 0.22 * 0.45, about 0.6. The surface's alpha is dropped for the one given.
    auto dust = [&](Vec3 tone, float share, float alpha, float growth, float gravity) {
        return ImpactPuff{Vec4(glm::mix(own, tone, share), alpha), growth, gravity};
    };
    switch (kind) {
    case Surface::Brick:
        return dust({0.72f, 0.42f, 0.32f}, 0.45f, 0.8f, 1.2f, 0.6f);
    case Surface::Concrete:
    case Surface::Plaster:
    case Surface::Paving:
        return dust({0.86f, 0.85f, 0.82f}, 0.6f, 0.8f, 1.3f, 0.5f);
    case Surface::Asphalt:
        return dust({0.4f, 0.39f, 0.38f}, 0.5f, 0.75f, 1.0f, 0.8f);
    case Surface::Roof:
        return dust({0.62f, 0.38f, 0.28f}, 0.5f, 0.75f, 1.0f, 1.5f);
    case Surface::Glass:
        // Glass, metal and water use fixed colours, whatever the surface's own colour is.
        return {{0.86f, 0.93f, 0.97f, 0.9f}, 0.6f, 7.0f, ParticleSystem::Look::Shard};
    case Surface::Foliage:
        return dust({0.3f, 0.45f, 0.2f}, 0.3f, 0.85f, 0.8f, 2.0f);
    case Surface::Cloth:
        // A share of 0 leaves the cloth's own colour untouched.
        return dust(own, 0.0f, 0.6f, 0.6f, 1.0f);
    case Surface::Metal:
        return {{1.0f, 0.82f, 0.45f, 1.0f}, 0.3f, 5.0f, ParticleSystem::Look::Streak};
    case Surface::Wood: {
        ImpactPuff splinters = dust({0.62f, 0.46f, 0.3f}, 0.4f, 0.8f, 0.9f, 3.0f);
        // dust leaves the look at its default, Soft, so it is replaced afterwards.
        splinters.look = ParticleSystem::Look::Shard;
        return splinters;
    }
    case Surface::Ground:
        return dust({0.58f, 0.47f, 0.34f}, 0.5f, 0.85f, 1.5f, 0.6f);
    case Surface::Water:
        return {{0.88f, 0.94f, 1.0f, 0.85f}, 1.1f, 8.0f};
    case Surface::Plain:
        break;
    }
    return dust({0.62f, 0.58f, 0.52f}, 0.5f, 0.75f, 1.0f, 0.6f);
}

SurfaceImage generateSurface(Surface kind, int size) {
    // A smaller request is raised to 4, so read the side from image.size rather than from the
    // argument.
    size = std::max(size, 4);
    SurfaceImage image;
    image.size = size;
    const auto n = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    image.albedo.resize(n * 4);
    image.normal.resize(n * 4);
    // Heights are kept as floats for the second pass; slopes taken from bytes would come out in
    // steps.
    std::vector<float> height(n);
    const float inv = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres keeps u and v strictly between 0 and 1, which the patterns
            // count on when they use a row number unwrapped.
            const Texel t = sample(kind, (static_cast<float>(x) + 0.5f) * inv, (static_cast<float>(y) + 0.5f) * inv);
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x);
            // Halved so that 1 is stored as 128: mortar of 1.45 becomes 185, and anything from 2
            // up is clipped to 255.
            image.albedo[i * 4 + 0] = toByte(t.r * 0.5f);
            image.albedo[i * 4 + 1] = toByte(t.g * 0.5f);
            image.albedo[i * 4 + 2] = toByte(t.b * 0.5f);
            image.albedo[i * 4 + 3] = toByte(t.mask);
            height[i] = t.height;
        }
    // Normals from the height's slope, wrapping at the edges like the pattern.
    const float depth = reliefDepth(kind) * static_cast<float>(size) / 64.0f;
    auto h = [&](int x, int y) {
        return height[static_cast<std::size_t>(wrap(y, size)) * static_cast<std::size_t>(size) +
                      static_cast<std::size_t>(wrap(x, size))];
    };
    // A separate pass, because the slope at a pixel needs neighbours that the first loop had not
    // reached yet.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (h(x + 1, y) - h(x - 1, y)) * 0.5f * depth;
            const float dy = (h(x, y + 1) - h(x, y - 1)) * 0.5f * depth;
            const float len = std::sqrt(dx * dx + dy * dy + 1.0f);
            const std::size_t i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
            // The normal leans away from rising height, hence the minus signs. Level ground has
            // len 1 and is stored as 128, 128, 255.
            image.normal[i + 0] = toByte((-dx / len) * 0.5f + 0.5f);
            image.normal[i + 1] = toByte((-dy / len) * 0.5f + 0.5f);
            image.normal[i + 2] = toByte((1.0f / len) * 0.5f + 0.5f);
            image.normal[i + 3] = toByte(h(x, y));
        }
    return image;
}

std::vector<std::uint8_t> generateClouds(int size) {
    size = std::max(size, 4);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    const float inv = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) * inv, v = (static_cast<float>(y) + 0.5f) * inv;
            const float c = fbm(u, v, 4, 5, 131u);
            // Noise below 0.48 is open sky and above 0.72 full cover; halfway, at 0.6, the byte is
            // 128.
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                toByte(smooth(0.48f, 0.72f, c));
        }
    return out;
}

} // namespace engine
