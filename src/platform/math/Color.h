#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quietus {

// A colour as it appears on screen, with straight alpha; channels run from 0 to 1. Content writes "#RRGGBB",
// "#RRGGBBAA", a list of three or four numbers, or a name from content/Palette.json.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255.f; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static std::optional<Color> Parse(std::string_view hex);

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

} // namespace quietus
