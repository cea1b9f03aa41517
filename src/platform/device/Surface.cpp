/*
 * Passes questions about the surface to the current host, and does the arithmetic that chooses a
 * surface's size, fits it into a window and reads it from text. That arithmetic keeps no state and
 * works in whole pixels.
 */
#include "platform/device/Surface.h"

#include "platform/device/Host.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quietus {

namespace {

constexpr int kAspectWidth = 9;
constexpr int kShortestAspectHeight = 16;
constexpr int kTallestAspectHeight = 21;
constexpr int kSmallestSide = 90;  // pixels
constexpr int kLargestSide = 8192; // pixels

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // Requiring the end of the text refuses leftovers, such as the unit in "960px".
    if (error != std::errc{} || end != text.data() + text.size() || side < kSmallestSide || side > kLargestSide) {
        return std::nullopt;
    }
    return side;
}

} // namespace

int Surface::Width() {
    return Host::Current().SurfaceSize().x;
}

int Surface::Height() {
    return Host::Current().SurfaceSize().y;
}

glm::vec2 Surface::Size() {
    return Host::Current().SurfaceSize();
}

PixelArea Surface::SafeArea() {
    return Host::Current().SafeArea();
}

glm::ivec2 Surface::SizeFor(glm::ivec2 display) {
    // A display of 1920 by 1080 gives 607 by 1080, and one of 1080 by 2640 gives 1080 by 2520.
    // Division rounds down, so the result stays within the display.
    const int width = std::min(display.x, display.y * kAspectWidth / kShortestAspectHeight);
    return {width, std::min(display.y, display.x * kTallestAspectHeight / kAspectWidth)};
}

PixelArea Surface::Fit(glm::ivec2 surface, glm::ivec2 window) {
    const glm::vec2 ratio = glm::vec2(window) / glm::vec2(surface);
    const glm::vec2 scaled = glm::vec2(surface) * std::min(ratio.x, ratio.y);
    // At least one pixel a side remains even in a window of size 0, since SdlHost::ToSurface
    // divides by this size.
    const glm::ivec2 size{std::max(1L, std::lround(scaled.x)), std::max(1L, std::lround(scaled.y))};
    return {.origin = (window - size) / 2, .size = size};
}

std::optional<glm::ivec2> Surface::ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return glm::ivec2{*width, *height};
}

} // namespace quietus
