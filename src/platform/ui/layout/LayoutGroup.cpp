/*
 * Collects the children that take part, optionally resizes the group to fit them, and gives each a
 * slot. UpdateLayout is the fixed frame of this work, while the line and grid classes supply
 * Measure and Arrange. Measure serves both the fitting and the placing, so the two agree on how
 * much room the content takes. Slots are worked out afresh on each call, and the result says
 * whether anything moved.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/content/Describe.h"
#include "platform/render/frame/Enabled.h"
#include "platform/ui/RectTransform.h"

namespace quietus {
namespace {

constexpr float kFitTolerance = 0.01f; // canvas units

bool Stretches(const RectTransform* item, int axis) {
    return item->GetAnchors().Stretches(axis);
}

// What an item needs whatever the room.
float FixedLength(const RectTransform* item, int axis) {
    return Stretches(item, axis) ? 0.f : item->Size()[axis];
}

} // namespace

void LayoutGroup::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _spacing, _padding, _align, _fitWidth, _fitHeight);
}

void LayoutGroup::OnEnable() {
    Enabled<ILayout>::Add(*this);
}

void LayoutGroup::OnDisable() {
    Enabled<ILayout>::Remove(*this);
}

bool LayoutGroup::UpdateLayout() {
    const Node& node = GetNode();
    std::vector<RectTransform*> items;
    for (int i = 0; i < node.ChildCount(); ++i) {
        RectTransform* item = node.Child(i).IsActive() ? node.Child(i).GetComponent<RectTransform>().Get() : nullptr;
        if (item && !item->IgnoresLayout()) {
            items.push_back(item);
        }
    }

    // Fitting comes first because Arrange works from the group's rectangle, which FitTo may have
    // just resized.
    bool changed = (_fitWidth || _fitHeight) && FitTo(items);
    const std::vector<Rect> slots = Arrange(items, _padding.Inset(RectTransform::AreaOf(node)));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // SetSlot stands on the left so that it runs for each item; the other way round, the first
        // change would stop the rest from being placed.
        changed = items[i]->SetSlot(slots[i]) || changed;
    }
    return changed;
}

bool LayoutGroup::FitTo(Items items) {
    RectTransform& rect = RectTransform::Of(GetNode());
    // Items are measured in the room inside the padding, and the padding is then added back to get
    // the outer size.
    const Vec2 needed = Measure(items, rect.Size() - _padding.Total()) + _padding.Total();
    const Vec2 size{_fitWidth ? needed.x : rect.Width(), _fitHeight ? needed.y : rect.Height()};
    // Without a tolerance, rounding errors could be reported as changes and give the other layouts
    // needless turns.
    if (Distance(size, rect.Size()) < kFitTolerance) {
        return false;
    }
    rect.SetSize(size);
    return true;
}

Rect LayoutGroup::Aligned(Vec2 size, const Rect& room) const {
    const Vec2 contact = Anchors(_align).contact;
    // The same fraction of block and room is brought together: at a contact of 0.5, a block 40
    // wide in a room from 0 to 100 starts at 50 - 20 = 30.
    return Rect::FromSize(PointIn(room, contact) - size * contact, size);
}

Vec2 LineLayout::Measure(Items items, Vec2) const {
    const int across = 1 - _axis;
    Vec2 needed{0.f};
    for (const RectTransform* item : items) {
        // Spacing goes before each item but the first, so three items of 50 with a spacing of 10
        // need 170.
        needed[_axis] += FixedLength(item, _axis) + (item == items.front() ? 0.f : _spacing);
        needed[across] = std::max(needed[across], FixedLength(item, across));
    }
    return needed;
}

std::vector<Rect> LineLayout::Arrange(Items items, const Rect& room) const {
    const int across = 1 - _axis;
    const auto flexible = std::ranges::count_if(items, [&](const auto* item) { return Stretches(item, _axis); });
    Vec2 extent = Measure(items, room.Size());
    // In a room of 300 with a spacing of 10, two fixed items of 50 and two stretching ones have an
    // extent of 130. The spare 170 gives each stretching item 85. When the items don't fit, spare
    // is 0 and the line overflows.
    const float spare = flexible > 0 ? std::max(0.f, room.Size()[_axis] - extent[_axis]) : 0.f;
    extent[_axis] += spare;

    const Rect line = Aligned(extent, room);
    std::vector<Rect> slots;
    float travelled = 0.f;
    for (const RectTransform* item : items) {
        Vec2 size = item->Size();
        size[_axis] = Stretches(item, _axis) ? spare / static_cast<float>(flexible) : size[_axis];
        size[across] = Stretches(item, across) ? room.Size()[across] : size[across];

        Vec2 corner = Aligned(size, room).min;
        // Y points up, so a column starts at the top edge and also subtracts the item's own height
        // to reach its lower corner.
        corner[_axis] = _axis == 0 ? line.min.x + travelled : line.max.y - travelled - size.y;
        slots.push_back(Rect::FromSize(corner, size));
        travelled += size[_axis] + _spacing;
    }
    return slots;
}

void GridLayout::Describe(FieldVisitor& fields) {
    LayoutGroup::Describe(fields);
    DESCRIBE(fields, _cell, _columns);
}

int GridLayout::ColumnsIn(float width) const {
    // A row has one gap fewer than cells, so one spacing is added to the width: 640 with cells of
    // 200 and a spacing of 20 gives 660 / 220 = 3. The tolerance keeps a width that fits exactly
    // from losing a column to rounding.
    return _columns > 0 ? _columns : std::max(1, FloorToInt((width + _spacing + kFitTolerance) / (_cell.x + _spacing)));
}

Vec2 GridLayout::Span(int columns, int rows) const {
    // Zero columns or rows would come out as minus one spacing, hence the lower bound.
    return glm::max(Vec2(columns, rows) * (_cell + _spacing) - _spacing, 0.f);
}

Vec2 GridLayout::Measure(Items items, Vec2 room) const {
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsIn(room.x);
    return Span(std::min(count, columns), count == 0 ? 0 : (count - 1) / columns + 1);
}

std::vector<Rect> GridLayout::Arrange(Items items, const Rect& room) const {
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsIn(room.Width());
    const float top = Aligned(Measure(items, room.Size()), room).max.y;

    std::vector<Rect> slots;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Seven items in three columns leave one in the last row, which is aligned as a block one
        // cell wide.
        const float left = Aligned(Span(std::min(columns, count - row * columns), 1), room).min.x;
        const Vec2 offset = Vec2(i % columns, -row) * (_cell + _spacing);
        slots.push_back(Rect::FromSize(Vec2(left, top - _cell.y) + offset, _cell));
    }
    return slots;
}

} // namespace quietus
