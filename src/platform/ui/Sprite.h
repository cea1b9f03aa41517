// A picture, held as `Ref<Sprite>` and named in one of three ways:
//
//     "ui/icons/Money.svg"          an SVG or PNG file; for that folder's own, "Money" is enough
//     "emoji:💰"
//     "portrait:art/skins/Agent"    a model's template, photographed
//
// Nothing is decoded until it is drawn, and then at the size at which it shows.
#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Shapes.h"

#include <map>
#include <memory>

namespace quietus {

class Texture;
struct Pixels;

// A part of a texture. `uv.min` is its top left corner.
struct Picture {
    const Texture* texture = nullptr;
    Rect uv{Vec2(0.f), Vec2(1.f)};
    Vec2 size{1.f}; // pixels

    static Picture Whole(const Texture& texture);
};

class Sprite final : public Asset {
public:
    static std::unique_ptr<Sprite> FromName(std::string_view name);

    enum class Source { File, Emoji, Portrait };
    Sprite(Source source, std::string name);
    ~Sprite() override;

    // Sharp when its longer side is shown about that many pixels long.
    Picture PictureAt(float pixels) const;
    // The picture on a texture of its own, which repeats.
    const Texture& Tile() const;

private:
    Pixels Decode(int longSide) const;

    Source _source;
    std::string _name;
    mutable std::map<int, Picture> _pictures;
    mutable std::unique_ptr<Texture> _tile;
};

} // namespace quietus
