/*
 * Builds query strings for web addresses, escaping byte by byte, so a multi-byte character becomes
 * several escapes.
 */
#include "game/services/Url.h"

#include <cctype>

namespace game {

std::string urlEncode(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep values above 127 from turning negative, which isalnum and the hex
    // indexing below rely on.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first, then low: a space, 0x20, becomes %20.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string withQuery(std::string_view address, std::string_view key, std::string_view value) {
    std::string out(address);
    out += address.find('?') == std::string_view::npos ? '?' : '&';
    out += urlEncode(key);
    out += '=';
    out += urlEncode(value);
    return out;
}

} // namespace game
