#pragma once

#include "platform/render/effects/RibbonRenderer.h"

namespace quietus {

// A line through points, solid or in dashes that can march toward its end. It starts with two points.
class LineRenderer final : public RibbonRenderer {
public:
    void Describe(FieldVisitor& fields) override;

    int PointCount() const { return static_cast<int>(_points.size()); }
    void SetPointCount(int count) { _points.resize(count); }
    // In world space, unless the line is authored as local.
    const Vec3& Point(int index) const { return _points.at(index); }
    void SetPoint(int index, const Vec3& point) { _points.at(index) = point; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }

    void Submit(DrawQueue& queue) const override;

private:
    std::vector<Vec3> _points{2};
    bool _local = false;
    float _dash = 0.f;      // world units from one dash to the next; 0 is solid
    float _dashSpeed = 0.f; // world units a second
};

} // namespace quietus
