/*
 * Turns scores into short text with a magnitude letter, and time spans into a clock reading. A
 * score is divided by the first magnitude that it reaches, then rounded and trimmed by the
 * caller's pattern.
 */
#include "economy/wallets/Normalization.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>

namespace quietus {
namespace {

struct Magnitude {
    float size;
    char suffix;
};

// Largest first, because the first match wins: 2,000,000 must meet M before K.
constexpr std::array<Magnitude, 4> kMagnitudes{{{1e12f, 'T'}, {1e9f, 'B'}, {1e6f, 'M'}, {1e3f, 'K'}}};

// Halves round away from zero.
std::string FormatByPattern(double value, std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const std::string_view decimals = point == std::string_view::npos ? "" : pattern.substr(point + 1);
    const double scale = std::pow(10.0, static_cast<double>(decimals.size()));
    const double rounded = std::round(value * scale) / scale;

    // The test for zero replaces a negative zero, which would print with a minus sign.
    std::string text = fmt::format("{:.{}f}", rounded == 0.0 ? 0.0 : rounded, decimals.size());
    // Drops at most one zero for each "#". With "0.0#", 1.5 goes from "1.50" to "1.5", and 2 from
    // "2.00" to "2.0".
    for (auto spare = std::ranges::count(decimals, '#'); spare > 0 && text.ends_with('0'); --spare) {
        text.pop_back();
    }
    // A pattern such as "0.#" can lose all its decimals, leaving "2." to become "2".
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

} // namespace

std::string Normalization::NormalizeScore(float score, std::string_view format) {
    for (const auto& [size, suffix] : kMagnitudes) {
        if (score >= size) {
            return FormatByPattern(static_cast<double>(score) / size, format) + suffix;
        }
    }
    return FormatByPattern(score, "0");
}

std::string Normalization::TimeSpanFormat(TimeSpan span) {
    // The hours come from the whole span, so a day and two hours read "26:00:00".
    return fmt::format("{:02}:{:02}:{:02}", span.Ticks() / TimeSpan::kTicksPerHour, span.Minutes(), span.Seconds());
}

} // namespace quietus
