#pragma once

#include "app/desktop/ui/TextLayout.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace app::ui {

// Laid-out labels by owner id, rebuilt only when the text, rect, size, alignment or colour changes.
// Entries not asked for between two sweeps (their labels were hidden or destroyed) are dropped.
class TextCache {
public:
    explicit TextCache(const FontAtlas& font) : font_(&font) {}

    const TextMesh& get(std::uint64_t owner, const std::string& text, const engine::Rect& rect, float size,
                        engine::TextAlignment alignment, std::uint32_t color);
    void sweep();

    std::size_t size() const { return entries_.size(); }
    std::uint64_t layouts() const { return layouts_; } // how many times text was laid out

private:
    struct Entry {
        std::string text;
        engine::Rect rect;
        float size = 0;
        engine::TextAlignment alignment{};
        std::uint32_t color = 0;
        TextMesh mesh;
        bool used = false;
    };

    const FontAtlas* font_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t layouts_ = 0;
};

} // namespace app::ui
