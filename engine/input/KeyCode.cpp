/*
 * Converts key names to codes and back by offset from LeftShift and A, so both tables depend on
 * the order of the KeyCode enumerators.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {
// Same order as the enumerators from LeftShift on: "Escape" at index 2 maps to LeftShift + 2.
constexpr std::array<std::string_view, 4> kNamed{"LeftShift", "Space", "Escape", "Return"};
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
} // namespace

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNamed.size(); ++i)
        if (name == kNamed[i]) return static_cast<KeyCode>(static_cast<int>(KeyCode::LeftShift) + static_cast<int>(i));
    if (name.size() == 1) {
        char c = name[0];
        // Folded to upper case, so 'c' and 'C' both give A + 2.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    }
    return std::nullopt;
}

std::string_view keyCodeName(KeyCode key) {
    const int k = static_cast<int>(key);
    const int named = k - static_cast<int>(KeyCode::LeftShift);
    if (named >= 0 && named < static_cast<int>(kNamed.size())) return kNamed[static_cast<std::size_t>(named)];
    const int letter = k - static_cast<int>(KeyCode::A);
    if (letter >= 0 && letter < 26) return kLetters.substr(static_cast<std::size_t>(letter), 1);
    // Reached for None and Count; keyCodeFromName() does not accept this name back.
    return "None";
}

} // namespace engine
