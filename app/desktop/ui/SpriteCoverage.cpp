/*
 * Records which small blocks of a sprite hold any texel with non-zero alpha, then draws only the
 * window cells that could show one. The constructor builds a summed-area table once, anyInk
 * answers a rectangle query from four reads of it, and addQuads queries each cell and joins inked
 * neighbours in a row into one quad. An empty table means nothing is known, and the sprite is then
 * treated as inked throughout.
 */
#include "app/desktop/ui/SpriteCoverage.h"

#include <algorithm>
#include <cmath>

namespace app::ui {

SpriteCoverage::SpriteCoverage(const SpritePixels& pixels)
    : width_(pixels.width), height_(pixels.height), blocksX_((pixels.width + kBlock - 1) / kBlock),
      blocksY_((pixels.height + kBlock - 1) / kBlock) {
    if (width_ <= 0 || height_ <= 0) return;
    std::vector<std::uint8_t> inked(static_cast<std::size_t>(blocksX_ * blocksY_), 0);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (pixels.rgba[static_cast<std::size_t>((y * width_ + x) * 4 + 3)])
                inked[static_cast<std::size_t>((y / kBlock) * blocksX_ + x / kBlock)] = 1;
    // The extra first row and column stay zero, so queries that start at block 0 need no special
    // case.
    const int stride = blocksX_ + 1;
    sums_.assign(static_cast<std::size_t>(stride * (blocksY_ + 1)), 0);
    // Each entry totals the blocks before it in both directions: its own block plus two
    // neighbouring totals, less the part those two share.
    for (int by = 0; by < blocksY_; ++by)
        for (int bx = 0; bx < blocksX_; ++bx)
            sums_[static_cast<std::size_t>((by + 1) * stride + bx + 1)] =
                inked[static_cast<std::size_t>(by * blocksX_ + bx)] + sums_[static_cast<std::size_t>(by * stride + bx + 1)] +
                sums_[static_cast<std::size_t>((by + 1) * stride + bx)] - sums_[static_cast<std::size_t>(by * stride + bx)];
    sparse_ = 2 * sums_.back() <= static_cast<std::uint32_t>(blocksX_ * blocksY_);
}

bool SpriteCoverage::anyInk(int x0, int y0, int x1, int y1) const {
    if (sums_.empty()) return true;
    // Low edges round down and high edges round up, so partly covered blocks count. Texels 3 to 5
    // become blocks 1 to 3, which is texels 2 to 6: ink just outside may be reported, but ink
    // inside is not missed.
    const int bx0 = std::clamp(x0, 0, width_) / kBlock, by0 = std::clamp(y0, 0, height_) / kBlock;
    const int bx1 = (std::clamp(x1, 0, width_) + kBlock - 1) / kBlock, by1 = (std::clamp(y1, 0, height_) + kBlock - 1) / kBlock;
    if (bx1 <= bx0 || by1 <= by0) return false;
    const int stride = blocksX_ + 1;
    const auto at = [&](int bx, int by) { return sums_[static_cast<std::size_t>(by * stride + bx)]; };
    return at(bx1, by1) + at(bx0, by0) - at(bx0, by1) - at(bx1, by0) > 0;
}

namespace {

// Cell edges across [from, to): the ends, and the multiples of `cell` between them, so cells line
// up with the renderer's pixel blocks.
std::vector<float> cellEdges(float from, float to, float cell) {
    std::vector<float> edges{from};
    // Starts at the first multiple strictly after `from`, so no empty cell opens the list: with
    // cells of 8, 10 leads to 16 and 16 leads to 24.
    for (float e = (std::floor(from / cell) + 1.0f) * cell; e < to; e += cell) edges.push_back(e);
    edges.push_back(to);
    return edges;
}

} // namespace

void SpriteCoverage::addQuads(std::vector<UiVertex>& out, const engine::Rect& rect, std::uint32_t color, float cell) const {
    const engine::Vec2 size = rect.size();
    if (sums_.empty() || size.x <= 0 || size.y <= 0) {
        addQuad(out, rect, {{0, 0}, {1, 1}}, color);
        return;
    }
    // How far past a cell's own texels filtering reaches: the bilinear neighbour, at the coarsest
    // mip level that minification picks, whose texels each average 2^level of the full image's.
    const float minified = std::max(static_cast<float>(width_) / size.x, static_cast<float>(height_) / size.y);
    const int level = minified > 1.0f ? static_cast<int>(std::ceil(std::log2(minified))) : 0;
    // Two texels of the chosen mip level. A 512 texel side drawn 200 pixels long is minified 2.56
    // times, giving level 2 and a reach of 8 full-size texels.
    const int reach = level == 0 ? 1 : 2 << level;
    const std::vector<float> xs = cellEdges(rect.min.x, rect.max.x, cell), ys = cellEdges(rect.min.y, rect.max.y, cell);
    std::vector<float> us(xs.size()), vs(ys.size());
    for (std::size_t i = 0; i < xs.size(); ++i) us[i] = (xs[i] - rect.min.x) / size.x;
    for (std::size_t j = 0; j < ys.size(); ++j) vs[j] = (ys[j] - rect.min.y) / size.y;
    us.back() = vs.back() = 1.0f;
    const auto texels = [](float t, int n) { return static_cast<int>(std::floor(t * static_cast<float>(n))); };
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        const int ty0 = texels(vs[j], height_) - reach, ty1 = texels(vs[j + 1], height_) + 1 + reach;
        std::size_t run = xs.size(); // first column of the run of inked cells being gathered
        // `run` equal to xs.size() means no run is open. The loop goes one step past the last
        // cell, where `ink` is false, to close a run that touches the right edge.
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const bool ink =
                i + 1 < xs.size() && anyInk(texels(us[i], width_) - reach, ty0, texels(us[i + 1], width_) + 1 + reach, ty1);
            if (ink && run == xs.size()) run = i;
            if (ink || run == xs.size()) continue;
            addQuad(out, {{xs[run], ys[j]}, {xs[i], ys[j + 1]}}, {{us[run], vs[j]}, {us[i], vs[j + 1]}}, color);
            run = xs.size();
        }
    }
}

} // namespace app::ui
