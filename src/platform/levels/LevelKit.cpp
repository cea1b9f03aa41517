#include "platform/levels/LevelKit.h"

#include "platform/content/Describe.h"

#include <fmt/core.h>

namespace quietus {

// The templates that a kit names are parts of levels, made as a level is set up.
void KindPart::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, node, copies, cable, cableContainer, cableEndsAlongX);
    fields.SetUpApart(copies);
    fields.SetUpApart(cable);
    fields.MayBeEmpty(cable);
}

void LevelKind::Describe(FieldVisitor& fields) {
    fields("template", source);
    DESCRIBE(fields, component, set, node, routes, parts, fit, alignsWithWalls, needsFloor);
    fields.SetUpApart(source);
    fields.MayBeEmpty(source);
}

void LevelKit::Surface::Describe(FieldVisitor& fields) {
    // The physics and the navigation mesh are built for blocks no taller than a few storeys.
    constexpr Within kHeight{-20, 20}; // world units
    DESCRIBE(fields, piece, container);
    fields.SetUpApart(piece);
    fields("top", top, kHeight);
    fields("bottom", bottom, kHeight);
}

void LevelKit::Backdrop::Describe(FieldVisitor& fields) {
    // Closer pieces, or more rows of them, would make a level of more nodes than it can build in good time.
    constexpr Within kSpacing{1, 100}; // world units
    constexpr Within kSkylineRows{0, 20};
    DESCRIBE(fields, pieces, container);
    fields.SetUpApart(pieces);
    fields("spacing", spacing, kSpacing);
    DESCRIBE(fields, gap, width, top, bottom);
    fields("skylineRows", skylineRows, kSkylineRows);
    DESCRIBE(fields, skylineRise);
}

void LevelKit::Legend::Read(const FieldReader& reader) {
    for (const auto& [key, entry] : reader.Members()) {
        entries.insert_or_assign(std::string(key), entry);
    }
}

void LevelKit::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, root, rootComponent, rootFields, thingsContainer, routesContainer, routeComponent,
             routePointsField);
    DESCRIBE(fields, floorSurface, surfaces, backdrop, legend, _kindsFolder);
    fields.SetUpApart(root);
}

void LevelKit::OnLoaded() {
    try {
        _kindLibraries = Content::List(_kindsFolder);
    } catch (const ContentError& error) { // a folder outside the content, or a file where it goes
        Refuse("kindsFolder", error.what());
    }
}

Ref<LevelKind> LevelKit::FindKind(std::string_view name) const {
    if (name.empty()) {
        return nullptr; // it would name a whole library
    }
    for (const std::string& library : _kindLibraries) {
        if (const Ref<LevelKind> kind = Content::TryLoad<LevelKind>(fmt::format("{}:{}", library, name))) {
            return kind;
        }
    }
    return nullptr;
}

} // namespace quietus
