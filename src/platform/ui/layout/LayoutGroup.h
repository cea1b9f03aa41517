// Rows, columns and grids. Each gives its active children that have a rectangle a slot to be anchored in, whatever
// their scale. A child is put back only when its slot changes, so it can be animated in between.
#pragma once

#include "platform/object/Component.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/layout/ILayout.h"

#include <span>

namespace quietus {

class RectTransform;

class LayoutGroup : public Component, public ILayout {
public:
    void Describe(FieldVisitor& fields) override;

    const Edges& Padding() const { return _padding; }
    void SetPadding(const Edges& padding) { _padding = padding; }

    bool UpdateLayout() final;

protected:
    using Items = std::span<RectTransform* const>;

    // The room that the items need, given how much there is.
    virtual Vec2 Measure(Items items, Vec2 room) const = 0;
    // One slot for each item.
    virtual std::vector<Rect> Arrange(Items items, const Rect& room) const = 0;

    // Where a block of that size lies in the room.
    Rect Aligned(Vec2 size, const Rect& room) const;

    float _spacing = 0.f;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool FitTo(Items items);

    Edges _padding;
    Anchor _align = Anchor::Center;
    bool _fitWidth = false; // the group's own rectangle takes the size of its content
    bool _fitHeight = false;
};

// Items that stretch along the line share the room that the others leave.
class LineLayout : public LayoutGroup {
protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    Vec2 Measure(Items items, Vec2 room) const override;
    std::vector<Rect> Arrange(Items items, const Rect& room) const override;

    int _axis;
};

// Left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Equal cells, in reading order. A short last row is aligned by itself.
class GridLayout final : public LayoutGroup {
public:
    void Describe(FieldVisitor& fields) override;

private:
    Vec2 Measure(Items items, Vec2 room) const override;
    std::vector<Rect> Arrange(Items items, const Rect& room) const override;

    int ColumnsIn(float width) const;
    Vec2 Span(int columns, int rows) const;

    Vec2 _cell{200.f};
    int _columns = 0; // 0: as many as fit
};

} // namespace quietus
