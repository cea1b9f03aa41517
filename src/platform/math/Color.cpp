/*
 * Reads hex colour text into a Color, and gives nothing unless every digit parses.
 */
#include "platform/math/Color.h"

#include <charconv>

namespace quietus {

std::optional<Color> Color::Parse(std::string_view hex) {
    const bool hasAlpha = hex.size() == 9;
    if (!hex.starts_with('#') || (hex.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = hex.data() + hex.size();
    if (std::from_chars(hex.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    // With alpha, the low byte holds it: #FF000080 shifts down to FF0000 and leaves 128 / 255,
    // about 0.5.
    return hasAlpha ? Hex(digits >> 8, static_cast<float>(digits & 0xFFU) / 255.f) : Hex(digits);
}

} // namespace quietus
