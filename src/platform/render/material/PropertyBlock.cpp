/*
 * Maps property names to slots, and keeps a block's values beside one bit for each slot, which
 * tells a property set to 0 from one never set.
 */
#include "platform/render/material/PropertyBlock.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quietus {

PropertyId::PropertyId(std::string_view name) {
    // In the order of ShaderProperty, as the index found becomes the enum value: "_CapColor" is at
    // 3, and so is CapColor.
    static constexpr std::array<std::string_view, static_cast<size_t>(ShaderProperty::Count)> kNames{
        "_BaseColor",      "_EmissionColor",       "_PatternColor", "_CapColor",     "_FogColor",
        "_FogHeight",      "planeHeight",          "_Center",       "_Range",        "_WPos",
        "_CircleMaxRange", "_CurrentCircleExpand", "_CircleAlpha",  "_Interpolator", "_CentralPointAlpha"};
    const auto* found = std::ranges::find(kNames, name);
    if (found == kNames.end()) {
        throw std::invalid_argument("No shader reads a property named '" + std::string(name) + "'");
    }
    property = static_cast<ShaderProperty>(found - kNames.begin());
}

void PropertyBlock::SetVector(PropertyId id, Vec4 value) {
    _values[static_cast<size_t>(id.property)] = value;
    _setBits |= 1u << static_cast<unsigned>(id.property);
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4& value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

void PropertyBlock::Override(const PropertyBlock& other) {
    // Ends after the highest set bit: with bits 0 and 3 set, the shift by 4 gives 0.
    for (size_t index = 0; other._setBits >> index != 0; ++index) {
        if ((other._setBits >> index & 1u) != 0) {
            _values[index] = other._values[index];
        }
    }
    _setBits |= other._setBits;
}

bool PropertyBlock::operator==(const PropertyBlock& other) const {
    // No method clears a slot, so unset ones hold zeros on both sides and cannot make equal blocks
    // differ.
    return _setBits == other._setBits && _values == other._values;
}

} // namespace quietus
