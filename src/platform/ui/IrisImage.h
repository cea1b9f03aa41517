#pragma once

#include "platform/ui/Graphic.h"

namespace quietus {

class Material;

// Covers its rectangle but for a round opening in the middle. Its material gives the cover's colour and, as its pattern
// colour, the rim's; "_Interpolator" closes the opening and "_CentralPointAlpha" dims what it shows, both from 0 to 1.
class IrisImage final : public Graphic {
public:
    void Describe(FieldVisitor& fields) override;

    Material& GetMaterial() const;
    Color Tint() const override;
    void SetTint(const Color& tint) override;

    void Paint(Painter& painter) const override;

private:
    Ref<Material> _material;
};

} // namespace quietus
