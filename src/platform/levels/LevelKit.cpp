#include "platform/levels/LevelKit.h"

#include "platform/content/Describe.h"

#include <fmt/core.h>

namespace quietus {

void KindPart::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, node, copies, cable, cableContainer, cableEndsAlongX);
}

void LevelKind::Describe(FieldVisitor& fields) {
    fields("template", source);
    DESCRIBE(fields, component, set, node, routes, parts, fit, alignsWithWalls, needsFloor);
}

void LevelKit::Surface::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, piece, container, top, bottom);
}

void LevelKit::Backdrop::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, pieces, container, spacing, gap, width, top, bottom, skylineRows, skylineRise);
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
}

void LevelKit::OnLoaded() {
    if (backdrop.spacing <= 0.f) {
        throw std::invalid_argument("the backdrop's spacing must be above 0");
    }
    _kindLibraries = Content::List(_kindsFolder);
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
