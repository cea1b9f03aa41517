/*
 * Turns a key's written name into a Key: letters, digits and function keys by arithmetic on the
 * enum, the rest by a table. Matching is exact and case-sensitive, and an unknown name gives
 * nullopt.
 */
#include "platform/input/Key.h"

#include <array>
#include <string>
#include <utility>

namespace quietus {

namespace {

constexpr int kFunctionKeyCount = 12;

constexpr auto kKeyNames = std::to_array<std::pair<std::string_view, Key>>({
    {"Escape", Key::Escape},
    {"Space", Key::Space},
    {"Enter", Key::Enter},
    {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Backquote", Key::Backquote},
    {"`", Key::Backquote},
    {"Home", Key::Home},
    {"End", Key::End},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Shift", Key::LeftShift},
    {"Left Shift", Key::LeftShift},
    {"Right Shift", Key::RightShift},
    {"Alt", Key::LeftAlt},
    {"Left Alt", Key::LeftAlt},
    {"Right Alt", Key::RightAlt},
    {"Control", Key::LeftControl},
    {"Left Ctrl", Key::LeftControl},
    {"Right Ctrl", Key::RightControl},
    {"Return", Key::Enter},
});

// Relies on A to Z, Digit0 to Digit9 and F1 to F12 each standing in unbroken order in the enum:
// "C" is 2 steps after Key::A.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

} // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return KeyAfter(Key::A, name[0] - 'A');
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return KeyAfter(Key::Digit0, name[0] - '0');
    }
    for (int index = 0; index < kFunctionKeyCount; ++index) {
        // Comparing with the printed number accepts "F1" to "F12" and refuses "F0", "F01" and
        // "F13". A lone "F" has already been answered as the letter.
        if (name.starts_with('F') && name.substr(1) == std::to_string(index + 1)) {
            return KeyAfter(Key::F1, index);
        }
    }
    for (const auto& [keyName, key] : kKeyNames) {
        if (keyName == name) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace quietus
