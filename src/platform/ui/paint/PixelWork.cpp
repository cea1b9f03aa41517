/*
 * Turns picture files and SDL surfaces into tightly packed RGBA texels and reshapes them on the
 * CPU. Decode goes through Adopt, then premultiplies, then halves with ShrunkToward; Grown and
 * Trim take texels that already exist. Adopt leaves alpha as the surface had it, so its caller has
 * to premultiply. Nothing is kept between calls.
 */
#include "platform/ui/paint/PixelWork.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/core.h>
#include <glm/common.hpp>
#include <memory>

namespace quietus::pixel_work {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::size_t kAlpha = 3;

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The bounds come first, so the neighbour reads stay inside the picture. A texel on the border is
// never interior: a fully opaque 3 by 3 picture has just one, at (1, 1).
bool IsInterior(const Pixels& pixels, int x, int y) {
    const auto isOpaque = [&](int column, int row) { return pixels.At(column, row)[kAlpha] == kOpaque; };
    return x > 0 && y > 0 && x < pixels.size.x - 1 && y < pixels.size.y - 1 && isOpaque(x, y) && isOpaque(x - 1, y) &&
           isOpaque(x + 1, y) && isOpaque(x, y - 1) && isOpaque(x, y + 1);
}

// Keeps the greater alpha, so overlapping stamps merge the same way in any order. All four
// channels get the alpha, which is premultiplied white, and capping at 255 keeps the cast in
// range.
void Whiten(Rgba8& texel, float alpha) {
    if (alpha > static_cast<float>(texel[kAlpha])) {
        texel.fill(alpha < kOpaque ? static_cast<std::uint8_t>(alpha) : kOpaque);
    }
}

} // namespace

Pixels Decode(const std::filesystem::path& file, int longSide) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    const bool isVector = file.extension() == ".svg";
    Pixels pixels;
    if (source) {
        // The 0 tells SDL_image not to close the source, which the handle above closes.
        pixels = Adopt(isVector ? IMG_LoadSizedSVG_RW(source.get(), longSide, longSide) : IMG_Load_RW(source.get(), 0));
    }
    // A file that did not open, a failed decode and a picture without width all arrive here as
    // empty pixels.
    if (pixels.rgba.empty()) {
        throw std::runtime_error(fmt::format("{} is not a picture: {}", file.string(), SDL_GetError()));
    }
    // Must precede the halving, or the hidden colour of transparent texels would bleed into the
    // averages.
    pixels.Premultiply();
    return ShrunkToward(std::move(pixels), longSide);
}

Pixels Adopt(SDL_Surface* surface) {
    const SurfaceHandle original(surface, SDL_FreeSurface);
    // RGBA32 means the byte order R, G, B, A on any machine, which is what makes index 3 the
    // alpha.
    const SurfaceHandle rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                             SDL_FreeSurface);
    if (!rgba || rgba->w == 0) {
        return {};
    }
    Pixels pixels({rgba->w, rgba->h});
    const auto* row = static_cast<const char*>(rgba->pixels);
    // Rows are copied singly because the surface may pad them, so its pitch can exceed width times
    // four.
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) {
        std::memcpy(&pixels.At(0, y), row, sizeof(Rgba8) * rgba->w);
    }
    return pixels;
}

Pixels ShrunkToward(Pixels pixels, int longSide) {
    const glm::ivec2 size = pixels.size / 2;
    // A 1000 by 600 picture with a `longSide` of 200 becomes 500 by 300, then 250 by 150, and
    // stops because 125 is too short. The second test keeps a strip one texel thin from vanishing.
    if (std::max(size.x, size.y) < longSide || std::min(size.x, size.y) == 0) {
        return pixels;
    }
    Pixels half(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // An odd last row or column is dropped, so the 2 by 2 block always lies inside.
            const Rgba8* upper = &pixels.At(2 * x, 2 * y);
            const Rgba8* lower = &pixels.At(2 * x, 2 * y + 1);
            for (std::size_t c = 0; c <= kAlpha; ++c) {
                half.At(x, y)[c] =
                    static_cast<std::uint8_t>((upper[0][c] + upper[1][c] + lower[0][c] + lower[1][c]) / 4);
            }
        }
    }
    return ShrunkToward(std::move(half), longSide);
}

// Stamps a soft disc on every edge texel. A partly covered texel stamps a smaller one, which keeps curves smooth.
Pixels Grown(const Pixels& pixels, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<float> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // With a radius of 1.5, a texel two steps away holds -127.5; an opaque stamp adds 255
            // and leaves 127, a half-covered rim.
            disc.push_back((radius - std::hypot(static_cast<float>(x), static_cast<float>(y))) * kOpaque);
        }
    }

    Pixels grown(pixels.size + 2 * reach);
    const auto stamp = [&](int left, int top, float coverage) {
        const float* depth = disc.data();
        for (int y = top; y <= top + 2 * reach; ++y) {
            Rgba8* row = &grown.At(left, y);
            for (int x = 0; x <= 2 * reach; ++x) {
                Whiten(row[x], *depth++ + coverage);
            }
        }
    };
    for (int y = 0; y < pixels.size.y; ++y) {
        for (int x = 0; x < pixels.size.x; ++x) {
            if (IsInterior(pixels, x, y)) {
                grown.At(x + reach, y + reach).fill(kOpaque);
            } else if (const std::uint8_t coverage = pixels.At(x, y)[kAlpha]; coverage > 0) {
                // The grown picture is shifted by `reach`, so (x, y) there is the stamp's upper
                // left corner and its centre falls on the source texel.
                stamp(x, y, coverage);
            }
        }
    }
    return grown;
}

glm::ivec2 Trim(Pixels& pixels) {
    // These starting values make a picture without visible texels come out with a negative extent,
    // which is clamped to an empty result below.
    glm::ivec2 first = pixels.size;
    glm::ivec2 last{-1};
    for (int y = 0; y < pixels.size.y; ++y) {
        for (int x = 0; x < pixels.size.x; ++x) {
            if (pixels.At(x, y)[kAlpha] > 0) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
    }
    Pixels trimmed(glm::max(last - first + 1, 0));
    for (int y = 0; y < trimmed.size.y; ++y) {
        std::copy_n(&pixels.At(first.x, first.y + y), trimmed.size.x, &trimmed.At(0, y));
    }
    pixels = std::move(trimmed);
    return first;
}

} // namespace quietus::pixel_work
