// The large textures that glyphs, sprites and plain white share, so that a whole screen is a handful of draw calls.
// Pictures are made in a few sizes only, which bounds it: nothing is ever taken out.
#pragma once

#include "platform/ui/Sprite.h"

#include <memory>
#include <vector>

namespace quietus {

class Atlas {
public:
    static Atlas& Instance();
    // The size at which to make something that shows that many pixels long: between 1.4 and 2 times as long, so that
    // it stays sharp wherever it falls between pixels, and no longer than the limit.
    static int SizeFor(float pixels, int limit);

    Atlas();
    ~Atlas();

    Picture Add(const Pixels& pixels);
    // A white texel on the given page if it is one of ours, else on the newest.
    Picture White(const Texture* preferredPage) const;

private:
    struct Shelf {
        IntVec2 next; // the top left corner of its free part
        int height;
    };

    void AddPage();
    Shelf& ShelfFor(IntVec2 size);

    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves; // of the newest page, from the top
};

} // namespace quietus
