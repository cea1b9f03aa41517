/*
 * Keeps a picture in memory and records which rows were overwritten at which count of its
 * revision. `Update` advances the revision and stamps the rows it touches; `RowsChangedSince`
 * turns those stamps into one range. Rows start at 0, below the revision's first count, so a new
 * texture reports no changed rows.
 */
#include "platform/render/flat/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace quietus {

Texture::Texture(Pixels premultiplied, TextureOptions options)
    : _size(premultiplied.size), _options(options), _pixels(std::move(premultiplied)), _rowVersions(_size.y) {}

Texture::Texture(IntVec2 size, TextureOptions options) : Texture(Pixels(size), options) {}

Texture Texture::Target(IntVec2 size, TextureOptions options) {
    // With no pixels behind it, a target rejects any `Update` that is not empty.
    Texture target(Pixels(), options);
    target._size = size;
    return target;
}

void Texture::Update(IntVec2 corner, const Pixels& premultiplied) {
    const IntVec2 end = corner + premultiplied.size;
    if (corner.x < 0 || corner.y < 0 || end.x > _pixels.size.x || end.y > _pixels.size.y) {
        throw std::out_of_range("The rectangle lies outside the texture");
    }
    if (premultiplied.rgba.empty()) {
        return;
    }
    // Advancing first gives the rows a count above any that a reader has seen so far.
    _revision.Advance();
    for (int y = corner.y; y < end.y; ++y) {
        std::copy_n(&premultiplied.At(0, y - corner.y), premultiplied.size.x, &_pixels.At(corner.x, y));
        _rowVersions[y] = _revision.Count();
    }
}

IntVec2 Texture::RowsChangedSince(uint64_t count) const {
    const auto isNewer = [count](uint64_t version) { return version > count; };
    const auto first = std::ranges::find_if(_rowVersions, isNewer);
    // Searches backwards for the last newer row. Stamps 0, 3, 0, 2, 0 with a count of 1 give (1,
    // 4), which takes in the unchanged row 2.
    const auto end = std::find_if(_rowVersions.rbegin(), std::make_reverse_iterator(first), isNewer).base();
    return {first - _rowVersions.begin(), end - _rowVersions.begin()};
}

} // namespace quietus
