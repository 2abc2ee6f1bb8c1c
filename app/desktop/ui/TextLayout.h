#pragma once

#include "app/desktop/ui/FontAtlas.h"
#include "app/desktop/ui/UiGeometry.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <vector>

namespace app::ui {

// A label laid out into glyph quads.
struct TextMesh {
    std::vector<UiVertex> vertices;
    engine::Vec2 end{0, 0}; // pen position after the last character (where a caret goes)
    int lines = 0;
};

// Next code point of UTF-8 text at `i` (advanced past it); malformed bytes read as U+FFFD.
std::uint32_t nextCodepoint(std::string_view text, std::size_t& i);

// Lays out `text` at `size` pixels inside `rect`: words wrap at the rect's width, '\n' breaks a
// line, and the block is placed by the alignment. Text taller than the rect overflows it.
void layoutText(const FontAtlas& font, std::string_view text, const engine::Rect& rect, float size,
                engine::TextAlignment alignment, std::uint32_t color, TextMesh& out);

} // namespace app::ui
