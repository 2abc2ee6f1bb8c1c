#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keys the game reads. Letters are contiguous so scripts can name any of them.
enum class KeyCode {
    None,
    LeftShift,
    Space,
    Escape,
    Return,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    Count
};

// "LeftShift", "Space", "Escape", "Return" or a single letter (either case).
std::optional<KeyCode> keyCodeFromName(std::string_view name);
std::string_view keyCodeName(KeyCode key);

} // namespace engine
