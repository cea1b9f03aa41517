#pragma once

#include <optional>
#include <string_view>

namespace quietus {

// clang-format off
// The keys of a keyboard that the game can tell apart, and their names.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, // also a phone's back button
    Space, Enter, Tab, Backspace, Delete, Backquote, Home, End,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftAlt, RightAlt, LeftControl, RightControl,
    Count
};
// clang-format on

// Reads "M", "7", "F1", "Escape" and so on. "Shift", "Alt" and "Control" name the left-hand keys.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace quietus
