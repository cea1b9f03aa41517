#pragma once

#include "platform/math/Math.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace quietus {

using Rgba8 = std::array<uint8_t, 4>;

// A picture in memory, top row first.
struct Pixels {
    Pixels() = default;
    explicit Pixels(IntVec2 pictureSize, Rgba8 fill = {});

    Rgba8& At(int x, int y) { return rgba[static_cast<size_t>(y) * size.x + x]; }
    const Rgba8& At(int x, int y) const { return rgba[static_cast<size_t>(y) * size.x + x]; }

    // Multiplies each colour by its alpha, which is how textures hold them.
    void Premultiply();
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    IntVec2 size{0};
    std::vector<Rgba8> rgba;
};

} // namespace quietus
