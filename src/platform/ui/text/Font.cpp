/*
 * Finds installed font files, opens them through SDL_ttf and turns their characters into atlas
 * pictures. Named keeps one Font per file name, and each Font keeps its opened faces, kernings and
 * glyphs, so the slow work happens on first use. Measurements come from one large face and are
 * divided down to ems, so layout does not depend on the size drawn. GlyphOf draws at the size the
 * atlas chooses and returns an area in ems to match.
 */
#include "platform/ui/text/Font.h"

#include "platform/object/Statics.h"
#include "platform/ui/paint/Atlas.h"
#include "platform/ui/paint/PixelWork.h"
#include "platform/ui/text/Utf8.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

namespace quietus {
namespace {

constexpr std::array kFontFolders{"/usr/share/fonts", "/usr/local/share/fonts"};
constexpr const char* kEmojiFont = "NotoColorEmoji.ttf";
constexpr int kEmojiSize = 109;      // the one size that the emoji font has
constexpr int kMeasuringSize = 1000; // pixels to an em
constexpr int kLargestGlyphSize = 181;
constexpr SDL_Color kWhiteInk{255, 255, 255, 255};

std::string FindFontFile(const std::string& fileName) {
    for (const char* folder : kFontFolders) {
        std::error_code absent;
        // With the error code, a folder that cannot be opened gives an empty walk instead of an
        // exception, and the next folder is still searched.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, absent)) {
            if (entry.path().filename() == fileName) {
                return entry.path();
            }
        }
    }
    throw std::runtime_error(fmt::format("The font {} is not installed; ./dev installs it", fileName));
}

// The fonts sit behind pointers, so references handed out by Named stay valid as more are added.
struct FontLibrary {
    std::map<std::string, std::unique_ptr<Font>> fonts;
};

// Pixels at the face's own size; `top` is measured upward from the baseline.
struct GlyphMetrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

} // namespace

// A font file opened at one size.
class Font::Face {
public:
    Face(const std::string& path, int pixelsPerEm) {
        // SDL_ttf counts its initialisations. Each face holds one, and a failed open gives it back
        // here because the destructor will not run.
        TTF_Init();
        _font = TTF_OpenFont(path.c_str(), pixelsPerEm);
        if (!_font) {
            TTF_Quit();
            throw std::runtime_error(fmt::format("The font {} cannot be read: {}", path, TTF_GetError()));
        }
        // Hinting would bend the shapes to one size's pixel grid, while measurements taken here
        // are scaled to other sizes.
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        // The font must be closed while the library is still up, so this comes before the quit.
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    TTF_Font* Handle() const { return _font; }

    GlyphMetrics MetricsOf(char32_t character) const {
        GlyphMetrics metrics;
        TTF_GlyphMetrics32(_font, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
        return metrics;
    }

    int WidthOf(const std::string& text, bool kerned) const {
        int width = 0;
        // Set on every call, since the face is shared and keeps whatever the last caller chose.
        TTF_SetFontKerning(_font, kerned ? 1 : 0);
        TTF_SizeUTF8(_font, text.c_str(), &width, nullptr);
        return width;
    }

private:
    TTF_Font* _font = nullptr;
};

Font& Font::Named(const std::string& fileName) {
    // A failed search leaves a null entry behind, so the next call searches again rather than
    // returning it.
    std::unique_ptr<Font>& font = Statics::Get<FontLibrary>().fonts[fileName];
    if (!font) {
        font = std::make_unique<Font>(FindFontFile(fileName));
    }
    return *font;
}

Pixels Font::DrawEmoji(std::string_view emoji) {
    TTF_Font* font = Named(kEmojiFont).FaceAt(kEmojiSize).Handle();
    return pixel_work::Adopt(TTF_RenderUTF8_Blended(font, std::string(emoji).c_str(), kWhiteInk));
}

Font::Font(std::string path) : _path(std::move(path)) {}

// Defined here because destroying the map of faces needs the complete Face type.
Font::~Font() = default;

Font::Face& Font::FaceAt(int pixelsPerEm) {
    std::unique_ptr<Face>& face = _faces[pixelsPerEm];
    if (!face) {
        face = std::make_unique<Face>(_path, pixelsPerEm);
    }
    return *face;
}

bool Font::Has(char32_t character) {
    return TTF_GlyphIsProvided32(FaceAt(kMeasuringSize).Handle(), character) != 0;
}

float Font::Advance(char32_t character) {
    // An advance of 620 pixels at the measuring size becomes 0.62 ems.
    return static_cast<float>(FaceAt(kMeasuringSize).MetricsOf(character).advance) / kMeasuringSize;
}

float Font::CapHeight() {
    return static_cast<float>(FaceAt(kMeasuringSize).MetricsOf('H').top) / kMeasuringSize;
}

// The library tells the kerning of these fonts only through the width of a string.
float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace({left, right}, 0.f);
    if (isNew) {
        const Face& face = FaceAt(kMeasuringSize);
        const std::string pair = utf8::Encode(left) + utf8::Encode(right);
        // A pair 1150 pixels wide with kerning and 1180 without gives -0.03 ems. Zeros are
        // remembered too, so each ordered pair is measured once.
        entry->second = static_cast<float>(face.WidthOf(pair, true) - face.WidthOf(pair, false)) / kMeasuringSize;
    }
    return entry->second;
}

const Glyph& Font::GlyphOf(char32_t character, float pixelsPerEm, float outline) {
    const int size = Atlas::SizeFor(pixelsPerEm, kLargestGlyphSize);
    // The key holds the size the atlas chose, not the one asked for, so requests that lead to the
    // same size share a picture.
    const auto [entry, isNew] = _glyphs.try_emplace({character, size, outline});
    if (isNew) {
        entry->second = Draw(character, size, outline);
    }
    return entry->second;
}

Glyph Font::Draw(char32_t character, int pixelsPerEm, float outline) {
    const Face& face = FaceAt(pixelsPerEm);
    Pixels pixels = pixel_work::Adopt(TTF_RenderGlyph32_Blended(face.Handle(), character, kWhiteInk));
    const IntVec2 trimmed = pixel_work::Trim(pixels);
    // A blank such as a space trims down to nothing and gets a glyph without a texture, taking no
    // room in the atlas.
    if (pixels.rgba.empty()) {
        return {};
    }
    pixels.Premultiply();

    // The library shifts a glyph that overhangs the pen or the ascent back into its picture.
    const GlyphMetrics metrics = face.MetricsOf(character);
    // The pen's place in the untrimmed picture, counted from its upper left corner. A `left` of -3
    // puts it at column 3.
    const IntVec2 pen{std::max(0, -metrics.left), std::max(TTF_FontAscent(face.Handle()), metrics.top)};
    const auto em = static_cast<float>(pixelsPerEm);
    // Turns rows counted downward into a height above the baseline. With the pen at row 80 and 20
    // rows trimmed, a glyph 60 high starts at 0, and one 75 high reaches down to -15.
    Vec2 lowCorner(trimmed.x - pen.x, pen.y - trimmed.y - pixels.size.y);
    if (outline > 0.f) {
        pixels = pixel_work::Grown(pixels, outline * em);
        // Grown adds this many whole pixels on each side, so the corner has to move by the rounded
        // amount.
        lowCorner -= std::ceil(outline * em);
    }

    // One texel of the atlas's gutter is included, so that the edges fade rather than end.
    Picture picture = Atlas::Instance().Add(pixels);
    const Vec2 texel = picture.uv.Size() / picture.size;
    picture.uv = {picture.uv.min - texel, picture.uv.max + texel};
    // The area widens by the same texel on each side as the uv, so the glyph keeps its scale: 40
    // texels are shown across 42 pixels.
    return {picture, Rect::FromSize((lowCorner - 1.f) / em, (picture.size + 2.f) / em)};
}

} // namespace quietus
