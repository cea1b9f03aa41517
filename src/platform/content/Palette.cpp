/*
 * Looks a colour up by its exact name in the palette asset, whose map is filled through its
 * described field.
 */
#include "platform/content/Palette.h"

#include "platform/content/Describe.h"
#include "platform/content/Json.h"

#include <fmt/core.h>

namespace quietus {

Color Palette::Named(std::string_view name) {
    const auto& colors = Content::Load<Palette>(kName)->_colors;
    // The map's std::less<> compares a string_view directly, with no temporary string.
    const auto found = colors.find(name);
    if (found == colors.end()) {
        throw std::invalid_argument(fmt::format("{} is neither \"#RRGGBB\" nor a colour of the palette", Quoted(name)));
    }
    return found->second;
}

void Palette::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _colors);
}

} // namespace quietus
