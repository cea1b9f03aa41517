/*
 * Cuts a text into pieces and lays them out and draws them on demand. The constructor makes one
 * piece for each character, emoji or icon, with its advance in ems. BreakLines groups pieces into
 * index ranges, Extent measures those, FittedSize picks a size from them and Place gives every
 * piece a pen position. Paint runs FittedSize, then Place, then draws. Lengths stay in ems until
 * multiplied by the size, and the fonts are borrowed from Font::Named.
 */
#include "platform/ui/text/TextBlock.h"

#include "platform/content/Content.h"
#include "platform/content/Palette.h"
#include "platform/object/Log.h"
#include "platform/ui/paint/Painter.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/Utf8.h"

namespace quietus {
namespace {

constexpr const char* kFallbackFont = "Mplus1-ExtraBold.otf";
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kInlineSize = 1.15f;    // ems
constexpr float kInlineAdvance = 1.25f; // ems
constexpr float kFirstLineHeight = 1.f; // ems
constexpr float kShrinkStep = 0.95f;
// At 0.95 a step, this floor is reached after 32 steps at the latest.
constexpr float kSmallestFraction = 0.2f; // of the style's size, for text that wraps
constexpr float kSlack = 1.001f;          // so that rounding does not wrap or shrink a text that just fits

constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;

bool IsPictograph(char32_t character) {
    return character >= 0x1F000 || (character >= 0x2300 && character <= 0x23FF) ||
           (character >= 0x2600 && character <= 0x27BF) || character == 0x2B50;
}

bool IsFlagLetter(char32_t character) {
    return character >= 0x1F1E6 && character <= 0x1F1FF;
}

bool IsEmojiModifier(char32_t character) {
    return character == kEmojiSelector || character == kJoiner || (character >= 0x1F3FB && character <= 0x1F3FF);
}

char32_t Peek(std::string_view text) {
    // The view is a copy, so the caller's text is not advanced. Take needs at least one byte,
    // hence the test.
    return text.empty() ? 0 : utf8::Take(text);
}

float WrapWidth(float room, const TextStyle& style, float size) {
    // Canvas units become ems, less the outline on both sides: a room of 300 at size 30 with an
    // outline of 0.05 leaves 9.91. Without a room there is no limit.
    return room > 0.f ? room * kSlack / size - 2.f * style.outline : kUnbounded;
}

} // namespace

TextBlock::TextBlock(std::string_view text, const std::string& fontName, bool hasMarkup)
    : _font(&Font::Named(fontName)) {
    std::optional<Color> color;
    while (!text.empty()) {
        // Each attempt consumes text only when it succeeds, so whatever is neither a tag nor an
        // emoji falls through to a plain character.
        if (!(hasMarkup && TakeTag(text, color)) && !TakeEmoji(text)) {
            AddCharacter(utf8::Take(text), color);
        }
    }
}

bool TextBlock::TakeTag(std::string_view& text, std::optional<Color>& color) {
    // An unclosed or unknown tag is refused and left in the text, where it shows as ordinary
    // characters. Colours do not nest: a closing tag returns to the style's colour.
    const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return false;
    }
    const std::string_view tag = text.substr(1, end - 1);
    // Without a '=' the search gives npos, which wraps to 0 when one is added, so the cut stays
    // within the tag.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "/color") {
        color.reset();
    } else if (tag.starts_with("color=")) {
        Guarded(text, [&] { color = value.starts_with('#') ? Color::Parse(value) : Palette::Named(value); });
    } else if (tag.starts_with("icon=")) {
        Guarded(text, [&] { AddSprite(value); });
    } else {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

bool TextBlock::TakeEmoji(std::string_view& text) {
    std::string_view rest = text;
    char32_t last = utf8::Take(rest);
    // An emoji selector after any other character turns that one into a picture too. Only the copy
    // has moved so far, so refusing leaves the text untouched.
    if (!IsPictograph(last) && Peek(rest) != kEmojiSelector) {
        return false;
    }
    // Two flag letters make one flag; a third starts the next emoji.
    if (IsFlagLetter(last) && IsFlagLetter(Peek(rest))) {
        utf8::Take(rest);
    }
    // After a joiner the next character is taken whatever it is. U+1F468, U+200D, U+1F469 thus
    // becomes one name: the joiner enters as a modifier and the last one because it follows the
    // joiner.
    while (!rest.empty() && (last == kJoiner || IsEmojiModifier(Peek(rest)))) {
        last = utf8::Take(rest);
    }
    AddSprite("emoji:" + std::string(text.substr(0, text.size() - rest.size())));
    text = rest;
    return true;
}

void TextBlock::AddCharacter(char32_t character, const std::optional<Color>& color) {
    if (character == '\n') {
        // A line break has no font and no advance, so it draws nothing and stops kerning across
        // it.
        _pieces.emplace_back().character = character;
        return;
    }
    Font& font = _font->Has(character) ? *_font : Font::Named(kFallbackFont);
    // Kerning goes into the previous piece's advance, and only within one font. Pictures and line
    // breaks have none, so nothing is kerned against them.
    if (!_pieces.empty() && _pieces.back().font == &font) {
        _pieces.back().advance += font.Kerning(_pieces.back().character, character);
    }
    _pieces.push_back({character, &font, nullptr, color, font.Advance(character)});
}

void TextBlock::AddSprite(std::string_view name) {
    _pieces.push_back({0, nullptr, Content::Load<Sprite>(name), std::nullopt, kInlineAdvance});
}

// Lines break at spaces only, unless asked; a word that is too long makes the text shrink.
std::vector<TextBlock::Line> TextBlock::BreakLines(float maxWidth, bool breaksWords) const {
    std::vector<Line> lines;
    Line line;
    // The line as it stood before its latest space; its `end` is the index of that space.
    std::optional<Line> upToSpace;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        const Piece& piece = _pieces[i];
        if (piece.character == '\n') {
            // The break itself belongs to no line. A text that ends in one gets an empty last
            // line.
            lines.push_back(std::exchange(line, {i + 1, i + 1, 0.f}));
            upToSpace.reset();
            continue;
        }
        if (piece.character == ' ') {
            // Saved before the space is added, so a line broken here is not measured with its
            // trailing space.
            upToSpace = line;
        }
        line.end = i + 1;
        line.width += piece.advance;
        // With letters 1 wide, spaces 0.5 and a limit of 4, "aa bb" reaches 4.5 at its last
        // letter. The line "aa" is stored with width 2, and the rest starts at index 3 with 4.5 -
        // 2.5 = 2.
        if (line.width > maxWidth && upToSpace) {
            lines.push_back(*upToSpace);
            line.begin = upToSpace->end + 1;
            line.width -= upToSpace->width + _pieces[upToSpace->end].advance;
            // The piece that crosses the edge starts the next line. Requiring more than one piece
            // keeps a single oversized piece on a line of its own instead of storing empty lines.
            upToSpace.reset();
        } else if (line.width > maxWidth && breaksWords && line.end - line.begin > 1) {
            lines.push_back({line.begin, i, line.width - piece.advance});
            line = {i, i + 1, piece.advance};
        }
    }
    // Even an empty text yields one line, which Extent relies on for its maximum and its line
    // count.
    lines.push_back(line);
    return lines;
}

Vec2 TextBlock::Extent(const std::vector<Line>& lines, const TextStyle& style) {
    // The outline widens the text but adds no height. Three lines at a spacing of 1.2 are 1 + 2 *
    // 1.2 = 3.4 ems high.
    return {std::ranges::max(lines, {}, &Line::width).width + 2.f * style.outline,
            kFirstLineHeight + static_cast<float>(lines.size() - 1) * style.lineSpacing};
}

Vec2 TextBlock::Measure(const TextStyle& style, std::optional<float> width) const {
    return Extent(BreakLines(WrapWidth(width.value_or(0.f), style, style.size)), style) * style.size;
}

float TextBlock::FittedSize(Vec2 room, const TextStyle& style, const TextFlow& flow) const {
    if (!flow.shrinks) {
        return style.size;
    }
    const auto largestFor = [&](float wrapWidth) {
        // Room divided by ems is the size at which the text just fits; an axis without room sets
        // no limit.
        const Vec2 limit = room * kSlack / Extent(BreakLines(wrapWidth, flow.breaksWords), style);
        return std::min(room.x > 0.f ? limit.x : kUnbounded, room.y > 0.f ? limit.y : kUnbounded);
    };
    // Unwrapped lines have the same extent in ems at any size, so one division settles it.
    if (!flow.wraps) {
        return std::min(style.size, largestFor(kUnbounded));
    }
    float size = style.size;
    // A smaller size fits more ems on a line and so moves the breaks, which is why they are made
    // anew at each step. At the floor the loop ends even if the text still overflows.
    while (size > style.size * kSmallestFraction && largestFor(WrapWidth(room.x, style, size)) < size) {
        size *= kShrinkStep;
    }
    return size;
}

// Capitals are centred in the first line's height, which is what looks centred on a button.
std::vector<Vec2> TextBlock::Place(const Rect& area, const TextStyle& style, const TextFlow& flow, float size) const {
    // Uses the same wrap width as FittedSize, so the lines are those the size was chosen for.
    const std::vector<Line> lines =
        flow.wraps ? BreakLines(WrapWidth(area.Width(), style, size), flow.breaksWords) : BreakLines(kUnbounded);
    const Vec2 contact = Anchors(flow.alignment).contact;
    const Vec2 anchor = PointIn(area, contact);
    // For one line with a contact of 0.5 and capitals 0.7 high, this is 0.5 - 0.85 = -0.35, so the
    // capitals reach equally far above and below the anchor.
    float baseline = Extent(lines, style).y * (1.f - contact.y) - (kFirstLineHeight + _font->CapHeight()) / 2.f;

    // Spaces at a wrap and line breaks lie in no line; their pens just stay at the anchor.
    std::vector<Vec2> pens(_pieces.size(), anchor);
    for (const Line& line : lines) {
        float x = style.outline - (line.width + 2.f * style.outline) * contact.x;
        for (std::size_t i = line.begin; i < line.end; x += _pieces[i++].advance) {
            pens[i] += Vec2(x, baseline) * size;
        }
        baseline -= style.lineSpacing;
    }
    return pens;
}

void TextBlock::Paint(Painter& painter, const Rect& area, const TextStyle& style, const TextFlow& flow) const {
    const float size = FittedSize(area.Size(), style, flow);
    const float pixelsPerEm = size * painter.Density();
    const std::vector<Vec2> pens = Place(area, style, flow, size);

    // Each pass covers the whole text, so no letter's outline lies over its neighbour's face.
    const auto drawGlyphs = [&](float outline, float drop, const Color& color) {
        for (std::size_t i = 0; i < _pieces.size(); ++i) {
            const Piece& piece = _pieces[i];
            const Glyph* glyph = piece.font ? &piece.font->GlyphOf(piece.character, pixelsPerEm, outline) : nullptr;
            if (glyph && glyph->picture.texture) {
                const Vec2 pen = pens[i] - Vec2(0.f, drop * size);
                // A piece's own colour applies to the letters only, and its alpha is replaced by
                // that of the pass, so coloured words fade with the rest.
                const Color ink = outline > 0.f ? color : piece.color.value_or(color);
                painter.DrawPicture(glyph->picture, {pen + glyph->area.min * size, pen + glyph->area.max * size},
                                    ink.WithAlpha(color.a));
            }
        }
    };
    // Text at half alpha gets its outline at a quarter. The shadow is the outlined shape drawn
    // lower, so a style without an outline has none.
    if (style.outline > 0.f) {
        // The outline lies under the letters too, so it fades sooner lest it darken them.
        const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a * style.color.a);
        if (style.shadow > 0.f) {
            drawGlyphs(style.outline, style.shadow, ink);
        }
        drawGlyphs(style.outline, 0.f, ink);
    }
    drawGlyphs(0.f, 0.f, style.color);

    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        if (const Ref<Sprite>& sprite = _pieces[i].sprite) {
            // The picture is centred in its advance and on the capitals' height, leaving 0.05 ems
            // free on either side.
            const Vec2 middle = pens[i] + Vec2(kInlineAdvance, _font->CapHeight()) * size / 2.f;
            const float reach = kInlineSize * size / 2.f;
            painter.DrawPicture(sprite->PictureAt(kInlineSize * pixelsPerEm), {middle - reach, middle + reach},
                                Color::White().WithAlpha(style.color.a));
        }
    }
}

} // namespace quietus
