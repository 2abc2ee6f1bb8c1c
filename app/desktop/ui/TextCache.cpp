/*
 * Keeps one mesh per owner and compares each request with the inputs that built it. Requests set a
 * mark that sweep reads and then clears, so sweep belongs after a round of get calls.
 */
#include "app/desktop/ui/TextCache.h"

namespace app::ui {

namespace {
bool sameRect(const engine::Rect& a, const engine::Rect& b) { return a.min == b.min && a.max == b.max; }
} // namespace

const TextMesh& TextCache::get(std::uint64_t owner, const std::string& text, const engine::Rect& rect, float size,
                               engine::TextAlignment alignment, std::uint32_t color) {
    auto [it, added] = entries_.try_emplace(owner);
    Entry& e = it->second;
    e.used = true;
    if (added || e.text != text || !sameRect(e.rect, rect) || e.size != size || e.alignment != alignment || e.color != color) {
        e.text = text;
        e.rect = rect;
        e.size = size;
        e.alignment = alignment;
        e.color = color;
        layoutText(*font_, text, rect, size, alignment, color, e.mesh);
        ++layouts_;
    }
    // The reference survives insertions into the map, but ends when sweep drops the entry, and a
    // later get for this owner may rewrite the mesh.
    return e.mesh;
}

void TextCache::sweep() {
    std::erase_if(entries_, [](auto& kv) { return !kv.second.used; });
    for (auto& [id, e] : entries_) e.used = false;
}

} // namespace app::ui
