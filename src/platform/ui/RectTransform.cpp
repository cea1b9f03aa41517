/*
 * Works out each rectangle's size and origin from its parent's area. Refresh asks AnchoredArea for
 * what the anchors span, stores the result in _size and _origin, and on a change of size has
 * RefreshBelow do the same for the rectangles beneath. A parent must therefore be up to date
 * before its children, and each setter here that alters an input ends in a Refresh.
 */
#include "platform/ui/RectTransform.h"

#include "platform/content/Describe.h"
#include "platform/device/Surface.h"
#include "platform/ui/Canvas.h"

namespace quietus {
namespace {

Edges UnsafeEdges() {
    const PixelArea safe = Surface::SafeArea();
    // Divided by the scale factor to turn pixels into canvas units: 100 unsafe pixels at a factor
    // of 2 make an edge of 50.
    const Vec2 low = Vec2(safe.origin) / Canvas::ScaleFactor();
    const Vec2 high = (Surface::Size() - Vec2(safe.origin + safe.size)) / Canvas::ScaleFactor();
    return {low.x, high.y, high.x, low.y};
}

Rect ParentAreaOf(const Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent ? RectTransform::AreaOf(*parent) : Rect{};
}

} // namespace

RectTransform& RectTransform::Of(Node& node) {
    const Ref<RectTransform> rect = node.GetComponent<RectTransform>();
    return rect ? *rect : *node.AddComponent<RectTransform>();
}

Rect RectTransform::AreaOf(const Node& node) {
    const Ref<RectTransform> rect = node.GetComponent<RectTransform>();
    // A node without a rectangle passes its parent's area on, through any number of such nodes;
    // with no parent left the area is empty.
    return rect ? rect->LocalRect() : ParentAreaOf(node);
}

Rect RectTransform::WorldAreaOf(const Node& node) {
    const Rect area = AreaOf(node);
    const Bounds bounds = Bounds{Vec3(area.min, 0.f), Vec3(area.max, 0.f)}.Transformed(node.WorldMatrix());
    return {bounds.min, bounds.max};
}

bool RectTransform::Covers(const Node& node, Vec2 surfacePoint) {
    const Vec3 scale = node.WorldScale();
    // Scale 0 has no inverse, so it is ruled out first. The point takes the node's own depth to
    // lie level with it.
    return scale.x != 0.f && scale.y != 0.f &&
           AreaOf(node).Contains(node.InverseTransformPoint({surfacePoint, node.Position().z}));
}

void RectTransform::Describe(FieldVisitor& fields) {
    fields("anchor", _anchors);
    fields("size", _sizeDelta);
    DESCRIBE(fields, _at, _pivot, _margin, _safeArea, _ignoreLayout);
    DESCRIBE(fields, _origin); // never authored: a copy of a live node needs it to make sense of its position
}

void RectTransform::SetSize(Vec2 size) {
    // Across a stretched span of 400, a size of 300 is stored as -100; on an axis that does not
    // stretch the span is 0 and the delta is 300.
    SetSizeDelta(size - AnchoredArea().Size());
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (_sizeDelta != delta) {
        _anchors = GetAnchors(); // giving a size must not change what an unnamed anchor means
        _sizeDelta = delta;
        Refresh();
    }
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    GetNode().SetLocalPosition({_origin + position, GetNode().LocalPosition().z});
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    _anchors = anchors;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh();
    // A new pivot shifts the local rectangle without resizing it, and Refresh goes on to the
    // children only after a change of size.
    RefreshBelow(GetNode());
}

bool RectTransform::SetSlot(const Rect& slot) {
    if (_slot == slot) {
        // Reporting no change for the same slot is what lets the repeated layout passes come to an
        // end.
        return false;
    }
    _slot = slot;
    Refresh();
    SetAnchoredPosition(Vec2(0.f));
    return true;
}

void RectTransform::OnAttached(Keep keep) {
    // The slot was a part of the former parent.
    _slot.reset();
    // Taken out as it is read, so that attaching the node again does not add the authored offset
    // twice.
    const Vec2 authored = std::exchange(_at, Vec2(0.f));
    if (keep == Keep::Local) {
        SetAnchoredPosition(AnchoredPosition() + authored);
    }
    Refresh(keep);
}

// What the anchors mark out in the parent: a point, a line or a rectangle.
Rect RectTransform::AnchoredArea() const {
    Rect parent = _slot ? *_slot : ParentAreaOf(GetNode());
    if (_safeArea) {
        parent = UnsafeEdges().Inset(parent);
    }
    const Anchors anchors = GetAnchors();
    Rect area{PointIn(parent, anchors.min), PointIn(parent, anchors.max)};
    const Rect inset = _margin.Inset(area);
    for (const int axis : {0, 1}) {
        // Without a stretch both anchors lie on one point, and a margin would turn the span inside
        // out.
        if (anchors.Stretches(axis)) {
            area.min[axis] = inset.min[axis];
            area.max[axis] = inset.max[axis];
        }
    }
    return area;
}

void RectTransform::Refresh(Keep keep) {
    const Vec2 oldSize = _size;
    if (const Ref<Canvas> canvas = GetComponent<Canvas>(); canvas && canvas->CoversSurface()) {
        _size = Canvas::ScreenSize();
        _origin = Vec2(0.f);
    } else {
        const Rect area = AnchoredArea();
        const Vec2 contact = _pivot.value_or(GetAnchors().contact);
        // Read before _origin changes, because it is the node's position less _origin; read later,
        // it would already be off by the shift.
        const Vec2 anchoredPosition = AnchoredPosition();
        _size = area.Size() + SizeDelta();
        // With the anchor at x = -200, contact 0, the default pivot of 0.5 and a width of 100, the
        // origin is -200 + 0.5 * 100 = -150, so the left edge sits on the anchor. Once a pivot is
        // set, contact equals it and the second term is 0.
        _origin = PointIn(area, contact) + (Pivot() - contact) * _size;
        if (keep == Keep::Local) {
            SetAnchoredPosition(anchoredPosition);
        }
    }
    if (_size != oldSize) {
        RefreshBelow(GetNode());
    }
}

// Looks through nodes without a rectangle, since they hand their parent's area down. One that has
// a rectangle carries on by itself if its size changes.
void RectTransform::RefreshBelow(const Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (const Ref<RectTransform> rect = node.Child(i).GetComponent<RectTransform>()) {
            rect->Refresh();
        } else {
            RefreshBelow(node.Child(i));
        }
    }
}

} // namespace quietus
