#include "game/frontend/PlayerName.h"

namespace game {

namespace {

// Length of the well-formed UTF-8 sequence at s[i] (overlong forms, surrogates and values beyond
// U+10FFFF are not well formed); 0 when there is none, and its code point in `cp`.
std::size_t sequenceAt(std::string_view s, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    std::size_t n = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    if ((b0 & 0xE0) == 0xC0) {
        n = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029; }

} // namespace

std::string PlayerName::clean(std::string_view raw) {
    std::string out;
    int characters = 0;
    for (std::size_t i = 0; i < raw.size() && characters < kMaxLength;) {
        char32_t cp = 0;
        const std::size_t n = sequenceAt(raw, i, cp);
        if (n == 0) { // a stray byte: dropped, never shown as garbage
            ++i;
            continue;
        }
        if (!isControl(cp)) {
            out.append(raw.substr(i, n));
            ++characters;
        }
        i += n;
    }
    return out;
}

} // namespace game
