#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Math.h"
#include "platform/object/Layer.h"

#include <array>
#include <map>

namespace quietus {

// The asset "PhysicsSettings": gravity, and which layers touch which.
class PhysicsSettings final : public Asset {
public:
    static constexpr std::string_view kName = "PhysicsSettings";

    void Describe(FieldVisitor& fields) override;

    const Vec3& Gravity() const { return _gravity; }
    LayerMask TouchedBy(Layer layer) const { return _touched.at(layer.index); }

private:
    void OnLoaded() override;

    Vec3 _gravity{0.f, -9.81f, 0.f};
    std::map<std::string, LayerMask> _contacts; // by layer name; a pair is listed one way round
    std::array<LayerMask, Layer::kMaxCount> _touched;
};

} // namespace quietus
