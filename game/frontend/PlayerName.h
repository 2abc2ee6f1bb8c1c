#pragma once

#include <string>
#include <string_view>

namespace game {

// The player's name as it may be saved and shown.
struct PlayerName {
    // The longest name the top bar has room for, in characters.
    static constexpr int kMaxLength = 16;

    // Valid UTF-8 only (stray bytes dropped), control characters dropped, at most kMaxLength
    // characters. Empty when nothing of it is left.
    static std::string clean(std::string_view raw);
};

} // namespace game
