#pragma once

#include "platform/math/Math.h"

#include <array>
#include <span>
#include <string>

namespace quietus {

enum class Uniform {
    ViewProjection,
    ToLight,
    ToEye,
    Halfway,
    LightColor,
    Grounding,
    Time,
    Bones,
    Inflate,
    Color,
    Fog,
    Area,
    Coverage,
    Emission,
    CapColor,
    PatternColor,
    PatternSize,
    OcclusionPlacement,
    Count
};

// A linked pair of shaders. Setting a uniform that this one does not have does nothing.
class Program {
public:
    // `defines` is a list of words. Throws with the compiler's log on a fault.
    Program(const std::string& vertexSource, const std::string& fragmentSource, const std::string& defines);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    void Set(Uniform uniform, float value) const;
    void Set(Uniform uniform, Vec3 value) const;
    void Set(Uniform uniform, Vec4 value) const;
    void Set(Uniform uniform, const Mat4& value) const;
    void Set(Uniform uniform, std::span<const glm::mat3x4> rows) const;

private:
    int Location(Uniform uniform) const { return _locations[static_cast<size_t>(uniform)]; }

    unsigned _id;
    std::array<int, static_cast<size_t>(Uniform::Count)> _locations{};
};

} // namespace quietus
