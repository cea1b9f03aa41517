#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quietus {

// Every value that a shader reads, each with the name that code and content know it by.
enum class ShaderProperty {
    BaseColor,         // "_BaseColor": multiplies the model's colours; what exceeds 1 is added to them
    EmissionColor,     // "_EmissionColor"
    PatternColor,      // "_PatternColor"
    CapColor,          // "_CapColor": of faces that look up
    FogColor,          // "_FogColor": the camera's background unless set
    FogHeight,         // "_FogHeight": where the fog hides everything
    PlaneHeight,       // "planeHeight": of the plane that the shadow falls on
    Center,            // "_Center": of a fan
    Range,             // "_Range": half the distance over which a fan fades
    RingPosition,      // "_WPos": (x, z) of a ring's centre
    RingMaxRange,      // "_CircleMaxRange"
    RingExpansion,     // "_CurrentCircleExpand": 0..1
    RingAlpha,         // "_CircleAlpha"
    Interpolator,      // "_Interpolator": how far an iris has closed
    CentralPointAlpha, // "_CentralPointAlpha": the opacity of its opening
    Count
};

// Names a shader property. It converts from the name, and throws on one that no shader reads.
struct PropertyId {
    constexpr PropertyId(ShaderProperty known) : property(known) {}
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(std::string_view name);

    ShaderProperty property;
};

// A set of shader properties: a material's own, or those that one renderer overrides. One that is not set reads as 0.
class PropertyBlock {
public:
    void SetVector(PropertyId id, Vec4 value);
    void SetColor(PropertyId id, const Color& value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0.f, 0.f, 0.f}); }

    const Vec4& GetVector(PropertyId id) const { return _values[static_cast<size_t>(id.property)]; }
    Color GetColor(PropertyId id) const;
    float GetFloat(PropertyId id) const { return GetVector(id).x; }

    bool Has(PropertyId id) const { return (_setBits >> static_cast<unsigned>(id.property) & 1u) != 0; }
    bool IsEmpty() const { return _setBits == 0; }
    // Takes over every property that the other has set.
    void Override(const PropertyBlock& other);

    bool operator==(const PropertyBlock& other) const;

private:
    std::array<Vec4, static_cast<size_t>(ShaderProperty::Count)> _values{};
    uint32_t _setBits = 0;
};

} // namespace quietus
