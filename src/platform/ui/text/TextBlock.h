// A text taken apart into glyphs and inline pictures, ready to be broken into lines, measured and drawn.
#pragma once

#include "platform/ui/Anchors.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Theme.h"

#include <optional>
#include <string>
#include <vector>

namespace quietus {

class Font;
class Painter;

struct TextFlow {
    Anchor alignment = Anchor::Center;
    bool wraps = false;
    bool shrinks = true;      // to fit the area, on each axis where that has a size
    bool breaksWords = false; // where a word wider than the line meets the edge, when it wraps, rather than shrink
};

class TextBlock {
public:
    TextBlock(std::string_view text, const std::string& fontName, bool hasMarkup);

    // Wrapped to that width, if one is given.
    Vec2 Measure(const TextStyle& style, std::optional<float> width) const;
    // The font size at which it is drawn in an area of that size.
    float FittedSize(Vec2 room, const TextStyle& style, const TextFlow& flow) const;
    void Paint(Painter& painter, const Rect& area, const TextStyle& style, const TextFlow& flow) const;

private:
    // Lengths are ems.
    struct Piece {
        char32_t character = 0;
        Font* font = nullptr; // null for a picture or a line break
        Ref<Sprite> sprite;
        std::optional<Color> color;
        float advance = 0.f;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.f;
    };

    bool TakeTag(std::string_view& text, std::optional<Color>& color);
    bool TakeEmoji(std::string_view& text);
    void AddCharacter(char32_t character, const std::optional<Color>& color);
    void AddSprite(std::string_view name);

    std::vector<Line> BreakLines(float maxWidth, bool breaksWords = false) const;
    static Vec2 Extent(const std::vector<Line>& lines, const TextStyle& style);
    // Where each piece's pen stands, in canvas units.
    std::vector<Vec2> Place(const Rect& area, const TextStyle& style, const TextFlow& flow, float size) const;

    Font* _font;
    std::vector<Piece> _pieces;
};

} // namespace quietus
