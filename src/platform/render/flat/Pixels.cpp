/*
 * Fills a picture with one colour, multiplies its colours by alpha in place, and writes its bytes
 * to a PNG file as they stand.
 */
#include "platform/render/flat/Pixels.h"

#include <png.h>

#include <stdexcept>

namespace quietus {

Pixels::Pixels(IntVec2 pictureSize, Rgba8 fill)
    : size(pictureSize), rgba(static_cast<size_t>(pictureSize.x) * pictureSize.y, fill) {}

void Pixels::Premultiply() {
    for (Rgba8& pixel : rgba) {
        for (size_t channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha
            // itself stays, so a second call would darken the picture again.
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size.x);
    image.height = static_cast<png_uint_32>(size.y);
    image.format = PNG_FORMAT_RGBA;
    // The zero row stride tells libpng that rows are tightly packed, as `rgba` holds them.
    if (png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + image.message);
    }
}

} // namespace quietus
