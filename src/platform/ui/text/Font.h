// One typeface of the system's font packages: its measurements in ems, and its glyphs at any size.
#pragma once

#include "platform/ui/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace quietus {

struct Glyph {
    Picture picture; // white; without a texture when the character is blank
    Rect area{};     // ems from the pen on the baseline
};

class Font {
public:
    // By file name, such as "Dosis-ExtraBold.otf". Throws, naming it, when it is not installed.
    static Font& Named(const std::string& fileName);
    // A colour picture of one emoji, which may be several characters long.
    static Pixels DrawEmoji(std::string_view emoji);

    explicit Font(std::string path);
    ~Font();

    bool Has(char32_t character);
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    float CapHeight();

    // For showing at that many pixels to an em, fattened all round by `outline` ems.
    const Glyph& GlyphOf(char32_t character, float pixelsPerEm, float outline);

private:
    class Face;

    Face& FaceAt(int pixelsPerEm);
    Glyph Draw(char32_t character, int pixelsPerEm, float outline);

    std::string _path;
    std::map<int, std::unique_ptr<Face>> _faces;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
    std::map<std::tuple<char32_t, int, float>, Glyph> _glyphs;
};

} // namespace quietus
