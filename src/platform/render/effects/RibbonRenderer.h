#pragma once

#include "platform/math/Curve.h"
#include "platform/render/effects/FlatRenderer.h"

#include <optional>
#include <span>

namespace quietus {

// What lines and trails share: a band along some points, whose width and colour change from its start to its end.
class RibbonRenderer : public FlatRenderer {
public:
    void Describe(FieldVisitor& fields) override;

    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    // Multiplies the width, over 0..1 along the ribbon.
    void SetWidthCurve(Curve curve) { _widthCurve = std::move(curve); }

    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(const Color& start, const Color& end);

protected:
    struct RibbonPoint {
        Vec3 position;
        float progress; // 0 at the start, 1 at the end
    };

    // Adds one unbroken band; `EndLayer` follows the last.
    void AddRibbon(DrawQueue& queue, std::span<const RibbonPoint> points) const;

private:
    float _width = 0.1f; // world units
    Curve _widthCurve = Curve::Constant(1.f);
    Color _startColor;
    Color _endColor;
    bool _soft = false; // fades toward its edges, like a beam
    bool _flat = false; // lies level instead of facing the camera
};

} // namespace quietus
