// How shapes and texts look, and the asset "ui/Theme" that gives those looks names. An image or a text takes a named
// look with "style", and may then change any of its fields.
#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quietus {

class FieldReader;

constexpr Color kDefaultOutlineColor = Color::Hex(0x1B1433);

// A rounded rectangle. Lengths are canvas units.
struct ShapeStyle {
    Color color;
    std::optional<Color> bottomColor; // makes a gradient
    float radius = 0.f;               // at most half the shorter side, so a large one gives a pill or a disc
    float outline = 0.f;
    Color outlineColor = kDefaultOutlineColor;
    float lip = 0.f;    // height of a darker band along the bottom
    float shine = 0.f;  // 0..1: how much lighter the top is
    float shadow = 0.f; // how far a soft shadow falls

    void Describe(FieldVisitor& fields);
    void Read(const FieldReader& reader);
};

struct TextStyle {
    std::string font = "Dosis-ExtraBold.otf";
    float size = 48.f; // canvas units to an em
    Color color;
    float outline = 0.09f; // ems
    Color outlineColor = kDefaultOutlineColor;
    float shadow = 0.04f;      // ems by which the outline is repeated below
    float lineSpacing = 1.15f; // ems

    void Describe(FieldVisitor& fields);
    void Read(const FieldReader& reader);
    bool operator==(const TextStyle&) const = default;
};

class Theme final : public Asset {
public:
    static constexpr std::string_view kName = "ui/Theme";

    // These throw for a name that is not listed.
    static const ShapeStyle& ShapeNamed(const std::string& name);
    static const TextStyle& TextNamed(const std::string& name);

    void Describe(FieldVisitor& fields) override;

private:
    std::map<std::string, ShapeStyle> _shapes;
    std::map<std::string, TextStyle> _texts;
};

} // namespace quietus
