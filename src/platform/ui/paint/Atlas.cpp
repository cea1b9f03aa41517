/*
 * Packs pictures into square pages, on shelves that fill from left to right and are stacked
 * downward. Add asks ShelfFor for a place, copies the pixels there and returns their uv. Only the
 * newest page takes pictures; older ones stay as they are.
 */
#include "platform/ui/paint/Atlas.h"

#include "platform/object/Statics.h"
#include "platform/render/flat/Texture.h"

namespace quietus {
namespace {

constexpr int kPageSize = 2048;
constexpr int kGutter = 2;     // transparent pixels between neighbours
constexpr int kWhiteBlock = 4; // pixels, in each page's corner
constexpr int kShelfStep = 8;  // shelf heights are multiples of this
constexpr float kSmallestPicture = 16.f;

} // namespace

Atlas& Atlas::Instance() {
    return Statics::Get<Atlas>();
}

int Atlas::SizeFor(float pixels, int limit) {
    // Sizes go up in steps of the square root of 2. For 30 pixels, 2 * log2(60) is about 11.8,
    // which is floored to 11, and 2^5.5 gives 45.
    const float halfOctaves = std::floor(2.f * std::log2(std::max(2.f * pixels, kSmallestPicture)));
    return std::min(limit, RoundToInt(std::exp2(halfOctaves / 2.f)));
}

Atlas::Atlas() {
    AddPage();
}

Atlas::~Atlas() = default;

void Atlas::AddPage() {
    _pages.push_back(std::make_unique<Texture>(IntVec2(kPageSize)));
    _pages.back()->Update({0, 0}, Pixels(IntVec2(kWhiteBlock), {255, 255, 255, 255}));
    // Replacing the shelves gives up what was free on the page before. The first shelf starts to
    // the right of the white block.
    _shelves = {{{kWhiteBlock + kGutter, kGutter}, kShelfStep}};
}

Atlas::Shelf& Atlas::ShelfFor(IntVec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        // A shelf may be at most half as high again as needed: one of 48 takes a height of 32 but
        // not 24.
        if (shelf.height >= height && 2 * shelf.height <= 3 * height && shelf.next.x + size.x <= kPageSize) {
            return shelf;
        }
    }
    if (_shelves.back().next.y + _shelves.back().height + height > kPageSize) {
        AddPage();
    }
    return _shelves.emplace_back(Shelf{{kGutter, _shelves.back().next.y + _shelves.back().height}, height});
}

Picture Atlas::Add(const Pixels& pixels) {
    // This must come before _pages.back() is used, as it may add a page.
    Shelf& shelf = ShelfFor(pixels.size + kGutter);
    const IntVec2 corner = shelf.next;
    shelf.next.x += pixels.size.x + kGutter;
    _pages.back()->Update(corner, pixels);
    const Vec2 pageSize(kPageSize);
    return {_pages.back().get(), Rect::FromSize(Vec2(corner) / pageSize, Vec2(pixels.size) / pageSize), pixels.size};
}

Picture Atlas::White(const Texture* preferredPage) const {
    const bool isOurs = std::ranges::find(_pages, preferredPage, &std::unique_ptr<Texture>::get) != _pages.end();
    // The middle of the block is white on all sides, so filtering picks up no neighbour.
    const Vec2 middle(0.5f * kWhiteBlock / kPageSize);
    return {isOurs ? preferredPage : _pages.back().get(), {middle, middle}};
}

} // namespace quietus
