#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace app::ui {

// A glyph's quad for a pen position on the baseline, in pixels with y up, and its place in the atlas.
struct GlyphQuad {
    float x0, y0, x1, y1; // screen rect
    float u0, v0, u1, v1; // atlas texture coordinates (v = 0 at the atlas's first row)
    float advance;
};

// One face rasterised into a single-channel coverage atlas with stb_truetype's packer, 2 × 2
// oversampled so text stays smooth when scaled and placed at fractional pixels. Covers printable
// ASCII, Latin-1 and a few typographic marks; other characters draw as a white square (a box).
class FontAtlas {
public:
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Null (with the reason logged) when the font cannot be read or packed.
    static std::unique_ptr<FontAtlas> load(const std::string& ttfPath, float pixelHeight = 48.0f);

    // The glyph of `codepoint` drawn at `size` pixels from the pen position (x, baseline y).
    GlyphQuad glyph(std::uint32_t codepoint, float size, float x, float baseline) const;
    bool hasGlyph(std::uint32_t codepoint) const;
    // Ascent and descent (negative) of the face at `size` pixels, and the line height.
    float ascent(float size) const { return ascent_ * size; }
    float descent(float size) const { return descent_ * size; }
    float lineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * size; }
    float kerning(std::uint32_t left, std::uint32_t right, float size) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    float bakedSize() const { return pixelHeight_; }

private:
    struct Impl;
    FontAtlas();
    bool pack(float pixelHeight);

    std::unique_ptr<Impl> impl_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    float pixelHeight_ = 48.0f;
    float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0.0f; // per pixel of size
    // Kerning per pixel of size by character pair: the face's tables are slow to search.
    mutable std::unordered_map<std::uint64_t, float> kerning_;
};

// The interface's default face.
constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

} // namespace app::ui
