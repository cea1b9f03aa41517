/*
 * Reads looks for shapes and texts, either by name from the theme asset or field by field. Both
 * `Read` methods go through `ReadStyle` and differ in the lookup they pass, which picks the
 * theme's map of shapes or of texts. A name found there is copied into the style being read, so
 * later changes to that style leave the theme alone.
 */
#include "platform/ui/Theme.h"

#include "platform/content/Content.h"
#include "platform/content/Describe.h"
#include "platform/content/Json.h"

#include <fmt/core.h>

namespace quietus {
namespace {

// Shapes and texts are listed apart, so the name of a text style is not found among the shapes.
// The result refers into the map and is not a copy.
template <class Style>
const Style& FindStyle(const std::map<std::string, Style>& styles, const std::string& name) {
    const auto found = styles.find(name);
    if (found == styles.end()) {
        throw std::invalid_argument(fmt::format("{} has no style {} of this kind", Theme::kName, Quoted(name)));
    }
    return found->second;
}

template <class Style>
void ReadStyle(const FieldReader& reader, Style& style, const Style& (*named)(const std::string&)) {
    if (reader.Value().IsString()) {
        style = named(reader.As<std::string>());
    } else {
        FieldList::Of(style).Read(reader);
    }
}

} // namespace

void ShapeStyle::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, color, bottomColor, radius, outline, outlineColor, lip, shine, shadow);
}

void ShapeStyle::Read(const FieldReader& reader) {
    ReadStyle(reader, *this, Theme::ShapeNamed);
}

void TextStyle::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, font, size, color, outline, outlineColor, shadow, lineSpacing);
}

void TextStyle::Read(const FieldReader& reader) {
    ReadStyle(reader, *this, Theme::TextNamed);
}

// The reference lives no longer than the loaded theme that holds it. `ReadStyle` copies from it at
// once.
const ShapeStyle& Theme::ShapeNamed(const std::string& name) {
    return FindStyle(Content::Load<Theme>(Theme::kName)->_shapes, name);
}

const TextStyle& Theme::TextNamed(const std::string& name) {
    return FindStyle(Content::Load<Theme>(Theme::kName)->_texts, name);
}

void Theme::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _shapes, _texts);
}

} // namespace quietus
