/*
 * Turns UTF-8 text into positioned glyph quads. layoutText has breakLines decode the text and
 * gather it into measured lines, then places each line by the alignment and walks a pen along it.
 * Measuring and drawing add up the same advances and kerning, so line widths match what is drawn.
 * Y points up, so the baseline falls from line to line.
 */
#include "app/desktop/ui/TextLayout.h"

#include <cmath>

namespace app::ui {

// `i` must be below the text's size. At least one byte is consumed on each call, so a decoding
// loop ends even on malformed input.
std::uint32_t nextCodepoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i++);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > s.size()) return 0xFFFD;
    // Keeps the payload bits of the lead byte. For E2 82 AC, `extra` is 2 and the mask 0x0F,
    // leaving 2; the next bytes make it 0x82 and then 0x20AC.
    std::uint32_t cp = b & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it is read again as the start of the next
        // character.
        if ((byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = cp << 6 | (byte(i++) & 0x3Fu);
    }
    return cp;
}

namespace {

struct Line {
    std::vector<std::uint32_t> chars;
    float width = 0;
};

float advanceOf(const FontAtlas& font, const std::vector<std::uint32_t>& chars, float size) {
    float w = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        w += font.glyph(chars[i], size, 0, 0).advance;
        if (i + 1 < chars.size()) w += font.kerning(chars[i], chars[i + 1], size);
    }
    return w;
}

// Breaks text into lines no wider than maxWidth, at spaces; a word longer than a line stays whole.
// Widths grow word by word, so a label costs one pass over its characters.
std::vector<Line> breakLines(const FontAtlas& font, std::string_view text, float size, float maxWidth) {
    std::vector<Line> lines(1);
    std::vector<std::uint32_t> word;
    // Drops trailing spaces before measuring, so centred and right-aligned lines are placed by
    // their visible letters.
    auto trimmedWidth = [&](Line& line) {
        while (!line.chars.empty() && line.chars.back() == ' ') line.chars.pop_back();
        line.width = advanceOf(font, line.chars, size);
    };
    // A word carries the space that ended it. With 60 pixels used, a 45 pixel word whose space
    // takes 5 still fits a width of 100, as its letters need only 40.
    auto flushWord = [&] {
        if (word.empty()) return;
        Line& line = lines.back();
        const float wordWidth = advanceOf(font, word, size);
        const float joint = line.chars.empty() ? 0.0f : font.kerning(line.chars.back(), word.front(), size);
        // Trailing spaces may hang past the edge; only the word's letters must fit.
        float letters = wordWidth;
        for (auto it = word.rbegin(); it != word.rend() && *it == ' '; ++it) letters -= font.glyph(' ', size, 0, 0).advance;
        // The half pixel absorbs rounding in the sums. An empty line takes a word of any width, so
        // an overlong word leaves no blank line before it.
        if (!line.chars.empty() && line.width + joint + letters > maxWidth + 0.5f) {
            trimmedWidth(line);
            lines.push_back({word, wordWidth});
        } else {
            line.chars.insert(line.chars.end(), word.begin(), word.end());
            line.width += joint + wordWidth;
        }
        word.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = nextCodepoint(text, i);
        if (cp == '\n') {
            flushWord();
            trimmedWidth(lines.back());
            lines.push_back({});
        } else if (cp == '\r') {
            continue;
        } else {
            word.push_back(cp);
            if (cp == ' ') flushWord();
        }
    }
    flushWord();
    // There is at least one line, even for empty text, and a final newline leaves an empty last
    // line; layoutText relies on this when it subtracts one from the count.
    trimmedWidth(lines.back());
    return lines;
}

} // namespace

void layoutText(const FontAtlas& font, std::string_view text, const engine::Rect& rect, float size,
                engine::TextAlignment alignment, std::uint32_t color, TextMesh& out) {
    out.vertices.clear();
    out.lines = 0;
    if (size <= 0) return;
    const std::vector<Line> lines = breakLines(font, text, size, rect.size().x);
    out.lines = static_cast<int>(lines.size());
    // Relies on the alignment values running row by row: 5 gives column 2 and row 1, the right of
    // the middle row.
    const int a = static_cast<int>(alignment);
    const int column = a % 3, row = a / 3; // left/centre/right; upper/middle/lower
    const float lineHeight = font.lineHeight(size);
    const float ascent = font.ascent(size), descent = font.descent(size);
    const float blockHeight = static_cast<float>(lines.size() - 1) * lineHeight + ascent - descent;
    float top = rect.max.y;
    if (row == 1) top = rect.center().y + blockHeight * 0.5f;
    if (row == 2) top = rect.min.y + blockHeight;
    float baseline = std::round(top - ascent);
    for (const Line& line : lines) {
        float x = rect.min.x;
        if (column == 1) x = rect.center().x - line.width * 0.5f;
        if (column == 2) x = rect.max.x - line.width;
        x = std::round(x);
        for (std::size_t i = 0; i < line.chars.size(); ++i) {
            const GlyphQuad q = font.glyph(line.chars[i], size, x, baseline);
            if (line.chars[i] != ' ') addQuad(out.vertices, {{q.x0, q.y0}, {q.x1, q.y1}}, {{q.u0, q.v0}, {q.u1, q.v1}}, color);
            x += q.advance;
            if (i + 1 < line.chars.size()) x += font.kerning(line.chars[i], line.chars[i + 1], size);
        }
        out.end = {x, baseline};
        // Steps by whole pixels, so each baseline stays on a pixel row like the first.
        baseline -= std::round(lineHeight);
    }
}

} // namespace app::ui
