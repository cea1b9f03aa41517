/*
 * Turns a picture's name into a sprite and makes its pixels when first asked for. `FromName`
 * settles the kind and throws at once if the template or file is missing, so a wrong name fails on
 * creation and not while drawing. `PictureAt` and `Tile` then decode on demand and keep what they
 * made, in members that are mutable because drawing is const. Portraits skip both caches, as
 * `Portraits` hands over a finished texture.
 */
#include "platform/ui/Sprite.h"

#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/render/Portraits.h"
#include "platform/render/flat/Texture.h"
#include "platform/ui/paint/Atlas.h"
#include "platform/ui/paint/PixelWork.h"
#include "platform/ui/text/Font.h"

#include <fmt/core.h>

namespace quietus {
namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr std::string_view kPortraitPrefix = "portrait:";
constexpr int kLargestSprite = 512; // pixels
constexpr int kLargestEmoji = 128;
constexpr int kTileSize = 256;

} // namespace

std::unique_ptr<Sprite> Sprite::FromName(std::string_view name) {
    // A bare "emoji:" fails this test and goes on to be looked up as the file
    // "ui/icons/emoji:.svg".
    if (name.starts_with(kEmojiPrefix) && name != kEmojiPrefix) {
        return std::make_unique<Sprite>(Source::Emoji, std::string(name.substr(kEmojiPrefix.size())));
    }
    if (name.starts_with(kPortraitPrefix)) {
        std::string model(name.substr(kPortraitPrefix.size()));
        if (!Content::Exists(model)) {
            throw std::invalid_argument(fmt::format("there is no template {} to take a portrait of", Quoted(model)));
        }
        return std::make_unique<Sprite>(Source::Portrait, std::move(model));
    }
    // A dot anywhere marks a full path. "Money" becomes "ui/icons/Money.svg", while
    // "ui/icons/Money.svg" stays as it is.
    std::string file =
        name.find('.') == std::string_view::npos ? fmt::format("ui/icons/{}.svg", name) : std::string(name);
    if (!Content::HasFile(file)) {
        throw std::invalid_argument(fmt::format("there is no picture {}", Quoted(file)));
    }
    Content::FileAt(file);
    return std::make_unique<Sprite>(Source::File, std::move(file));
}

Sprite::Sprite(Source source, std::string name) : _source(source), _name(std::move(name)) {}

Sprite::~Sprite() = default;

Picture Sprite::PictureAt(float pixels) const {
    if (_source == Source::Portrait) {
        return Picture::Whole(Portraits::Of(_name));
    }
    // The rounded size is the cache key, so all requests that `SizeFor` maps to the same size
    // share one decode and one place in the atlas.
    const int size = Atlas::SizeFor(pixels, _source == Source::Emoji ? kLargestEmoji : kLargestSprite);
    if (!_pictures.contains(size)) {
        _pictures.emplace(size, Atlas::Instance().Add(Decode(size)));
    }
    return _pictures.at(size);
}

const Texture& Sprite::Tile() const {
    if (_source == Source::Portrait) {
        return Portraits::Of(_name);
    }
    // Made once at a fixed size, whatever size it is shown at. The sprite owns the texture, so the
    // reference dies with it.
    if (!_tile) {
        _tile = std::make_unique<Texture>(Decode(kTileSize), TextureOptions{.repeats = true});
    }
    return *_tile;
}

Pixels Sprite::Decode(int longSide) const {
    // Emoji are drawn at one size and can only be halved, so they may come out somewhat under the size asked for.
    Pixels pixels = _source == Source::Emoji ? pixel_work::ShrunkToward(Font::DrawEmoji(_name), longSide * 2 / 3)
                                             : pixel_work::Decode(Content::PathOf(_name), longSide);
    // A picture that yields no pixels becomes a single one, so the atlas and the tile still get
    // something with a size.
    return pixels.rgba.empty() ? Pixels({1, 1}) : std::move(pixels);
}

// Holds a bare pointer, so the texture must outlive the picture. The default `uv` already spans
// all of it.
Picture Picture::Whole(const Texture& texture) {
    return {.texture = &texture, .size = texture.Size()};
}

} // namespace quietus
