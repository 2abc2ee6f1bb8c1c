/*
 * Bakes one TrueType face into a square coverage texture, then answers each character with a quad
 * in screen and texture coordinates. Loading reads the file, sets up stb_truetype and packs the
 * ranges below; a failure on the way logs and yields null. Packing leaves per-character boxes and
 * face metrics behind, and the later queries scale these from the baked height to the size asked
 * for.
 */
#include "app/desktop/ui/FontAtlas.h"

#include "engine/core/Log.h"

#include <array>
#include <fstream>
#include <iterator>
#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace app::ui {

namespace {

// The characters the game's texts use: ASCII, Latin-1, and dashes, quotes, the ellipsis and euro;
// and the white square that stands in for any character the atlas lacks (a typed name's, say).
struct Range {
    std::uint32_t first;
    int count;
};
// First code point and count: {0x2013, 20} ends at 0x2026, the ellipsis. Adding an entry also
// grows the tables in Impl and the packer's range list, which take their length from here.
constexpr std::array<Range, 5> kRanges = {{{32, 95}, {160, 96}, {0x2013, 20}, {0x20AC, 1}, {0x25A1, 1}}};
constexpr std::uint32_t kMissing = 0x25A1;
constexpr std::uint32_t kFallback = '?'; // for a face without the square

} // namespace

struct FontAtlas::Impl {
    // stb_truetype keeps a pointer into these bytes instead of a copy, and kerning still reads
    // them after loading, so they must stay unchanged as long as info is used.
    std::vector<unsigned char> ttf;
    stbtt_fontinfo info{};
    std::array<std::vector<stbtt_packedchar>, kRanges.size()> chars;
    float scaleForPixelHeight = 0;

    // The index within a range is the offset from its first code point: 0xE9 (233) misses 32 to
    // 126, falls in 160 to 255 and takes entry 73.
    const stbtt_packedchar* find(std::uint32_t cp, std::size_t& range) const {
        for (range = 0; range < kRanges.size(); ++range)
            if (cp >= kRanges[range].first && cp < kRanges[range].first + static_cast<std::uint32_t>(kRanges[range].count)) {
                const stbtt_packedchar& c = chars[range][cp - kRanges[range].first];
                // A character missing from the face packs as an empty box with no advance.
                if (c.xadvance <= 0 && cp != ' ') return nullptr;
                return &c;
            }
        return nullptr;
    }
};

FontAtlas::FontAtlas() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::load(const std::string& ttfPath, float pixelHeight) {
    std::ifstream in(ttfPath, std::ios::binary);
    if (!in) {
        engine::log::error("font {} cannot be read", ttfPath);
        return nullptr;
    }
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    atlas->impl_->ttf.assign(std::istreambuf_iterator<char>(in), {});
    Impl& f = *atlas->impl_;
    if (f.ttf.empty() || !stbtt_InitFont(&f.info, f.ttf.data(), stbtt_GetFontOffsetForIndex(f.ttf.data(), 0))) {
        engine::log::error("font {} is not a TrueType font", ttfPath);
        return nullptr;
    }
    if (!atlas->pack(pixelHeight)) {
        engine::log::error("font {} does not fit an atlas", ttfPath);
        return nullptr;
    }
    return atlas;
}

bool FontAtlas::pack(float pixelHeight) {
    pixelHeight_ = pixelHeight;
    Impl& f = *impl_;
    // Grow the atlas until every range fits.
    for (int size = 512; size <= 4096; size *= 2) {
        width_ = height_ = size;
        // Each try starts from a blank texture and fresh tables, so nothing of a smaller, failed
        // one remains.
        pixels_.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
        stbtt_pack_context pc;
        // One pixel of padding keeps filtering from picking up a neighbouring glyph.
        if (!stbtt_PackBegin(&pc, pixels_.data(), size, size, 0, 1, nullptr)) return false;
        stbtt_PackSetOversampling(&pc, 2, 2);
        std::array<stbtt_pack_range, kRanges.size()> ranges{};
        for (std::size_t i = 0; i < kRanges.size(); ++i) {
            f.chars[i].assign(static_cast<std::size_t>(kRanges[i].count), stbtt_packedchar{});
            ranges[i].font_size = pixelHeight;
            ranges[i].first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
            ranges[i].num_chars = kRanges[i].count;
            ranges[i].chardata_for_range = f.chars[i].data();
        }
        const int ok = stbtt_PackFontRanges(&pc, f.ttf.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pc);
        if (ok) {
            int ascent = 0, descent = 0, gap = 0;
            stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
            f.scaleForPixelHeight = stbtt_ScaleForPixelHeight(&f.info, pixelHeight);
            // Font units to a fraction of the text size: ascent 1900 and descent -500 span 2400
            // units, giving about 0.79 and -0.21.
            const float perPixel = f.scaleForPixelHeight / pixelHeight;
            ascent_ = static_cast<float>(ascent) * perPixel;
            descent_ = static_cast<float>(descent) * perPixel;
            lineGap_ = static_cast<float>(gap) * perPixel;
            return true;
        }
    }
    return false;
}

bool FontAtlas::hasGlyph(std::uint32_t codepoint) const {
    std::size_t range = 0;
    return impl_->find(codepoint, range) != nullptr;
}

GlyphQuad FontAtlas::glyph(std::uint32_t codepoint, float size, float x, float baseline) const {
    std::size_t range = 0;
    const stbtt_packedchar* c = impl_->find(codepoint, range);
    if (!c) c = impl_->find(kMissing, range);
    if (!c) c = impl_->find(kFallback, range);
    const float k = size / pixelHeight_;
    GlyphQuad q{};
    // Packed boxes are in atlas pixels with y down from the baseline; flip to y up.
    q.x0 = x + c->xoff * k;
    q.x1 = x + c->xoff2 * k;
    q.y0 = baseline - c->yoff2 * k;
    q.y1 = baseline - c->yoff * k;
    q.u0 = static_cast<float>(c->x0) / static_cast<float>(width_);
    q.u1 = static_cast<float>(c->x1) / static_cast<float>(width_);
    // Atlas rows run downward, so the quad's lower edge y0 takes the box's last row, y1.
    q.v0 = static_cast<float>(c->y1) / static_cast<float>(height_);
    q.v1 = static_cast<float>(c->y0) / static_cast<float>(height_);
    q.advance = c->xadvance * k;
    return q;
}

float FontAtlas::kerning(std::uint32_t left, std::uint32_t right, float size) const {
    // The left character fills the high half, so AV and VA get separate entries.
    const std::uint64_t pair = static_cast<std::uint64_t>(left) << 32 | right;
    auto it = kerning_.find(pair);
    if (it == kerning_.end()) {
        const int k = stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left), static_cast<int>(right));
        // Pairs without kerning are stored too, as 0, sparing a second search.
        it = kerning_.emplace(pair, static_cast<float>(k) * impl_->scaleForPixelHeight / pixelHeight_).first;
    }
    return it->second * size;
}

} // namespace app::ui
