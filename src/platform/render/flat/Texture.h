#pragma once

#include "platform/render/flat/Pixels.h"
#include "platform/render/frame/Revision.h"

namespace quietus {

struct TextureOptions {
    bool repeats = false;
    bool hasMipmaps = false; // for pictures that are shown at under half their size
};

// A picture to draw with. Its colours are premultiplied by alpha, and (u, v) = (0, 0) is its top left corner. It
// needs no GL context: `Graphics` uploads what has changed whenever it draws with it.
class Texture {
public:
    explicit Texture(Pixels premultiplied, TextureOptions options = {});
    // Starts out transparent.
    explicit Texture(IntVec2 size, TextureOptions options = {});
    // One that a camera draws into; it has no pixels in memory.
    static Texture Target(IntVec2 size, TextureOptions options = {});

    // Overwrites a rectangle, given by its top left corner. Throws when it does not fit.
    void Update(IntVec2 corner, const Pixels& premultiplied);

    IntVec2 Size() const { return _size; }
    const TextureOptions& Options() const { return _options; }
    const Pixels& Content() const { return _pixels; }
    const Revision& Version() const { return _revision; }
    // The first row, and the one past the last, that changed after that count of the version.
    IntVec2 RowsChangedSince(uint64_t count) const;

private:
    IntVec2 _size;
    TextureOptions _options;
    Pixels _pixels;
    Revision _revision;
    std::vector<uint64_t> _rowVersions;
};

} // namespace quietus
