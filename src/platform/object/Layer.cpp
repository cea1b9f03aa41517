/*
 * Translates between layer names and indices through the name list of one asset, and builds masks
 * from names. A name's place in the list is its index, so reordering the list changes what a
 * stored index means.
 */
#include "platform/object/Layer.h"

#include "platform/content/Content.h"
#include "platform/content/Describe.h"
#include "platform/content/Json.h"
#include "platform/object/LayerNames.h"

#include <algorithm>
#include <fmt/core.h>

namespace quietus {
namespace {

const std::vector<std::string>& ListedLayerNames() {
    return Content::Load<LayerNames>(LayerNames::kName)->names;
}

} // namespace

void LayerNames::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, names);
}

void LayerNames::OnLoaded() {
    // An index is also the shift in `LayerMask::Of`, and 32 bits have no room for an index above
    // 31.
    if (std::ssize(names) > Layer::kMaxCount) {
        throw std::length_error(fmt::format("there can be at most {} layers", Layer::kMaxCount));
    }
}

Layer Layer::Named(std::string_view name) {
    const std::vector<std::string>& names = ListedLayerNames();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw std::invalid_argument(fmt::format("there is no layer {}", Quoted(name)));
    }
    return {static_cast<int>(found - names.begin())};
}

std::string Layer::Name() const {
    const std::vector<std::string>& names = ListedLayerNames();
    return index < std::ssize(names) ? names[index] : std::to_string(index);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // Naming layers 0 and 2 takes the mask from 0 to 1 and then to 5.
        mask = mask | Of(Layer::Named(name));
    }
    return mask;
}

} // namespace quietus
