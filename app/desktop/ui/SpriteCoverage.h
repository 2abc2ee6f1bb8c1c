#pragma once

#include "app/desktop/ui/BuiltinSprites.h"

#include <cstdint>
#include <vector>

namespace app::ui {

// Where a mostly clear sprite (a reticle's fine lines, the scope's rim) has any ink, so a large
// image of it is drawn as the cells of the window that can show some and no others: a software
// renderer blends every pixel a quad covers, clear or not. The cells keep the whole image's
// texture mapping, so what they draw is what the one quad drew.
class SpriteCoverage {
public:
    SpriteCoverage() = default;
    explicit SpriteCoverage(const SpritePixels& pixels);

    // Worth drawing by cells: at most half the sprite has ink.
    bool sparse() const { return sparse_; }

    // Texels with ink within [x0, x1) x [y0, y1) (clamped to the sprite), counted by blocks.
    bool anyInk(int x0, int y0, int x1, int y1) const;

    // The part of `rect` (showing the whole sprite) that can show ink, as runs of window cells of
    // about `cell` pixels; with no coverage built, the whole rect.
    void addQuads(std::vector<UiVertex>& out, const engine::Rect& rect, std::uint32_t color, float cell = 8.0f) const;

private:
    static constexpr int kBlock = 2; // texels a side of one counted block

    int width_ = 0, height_ = 0; // texels
    int blocksX_ = 0, blocksY_ = 0;
    std::vector<std::uint32_t> sums_; // summed-area table of inked blocks, (blocksX_ + 1) x (blocksY_ + 1)
    bool sparse_ = false;
};

} // namespace app::ui
