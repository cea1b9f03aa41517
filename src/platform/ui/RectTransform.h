// Gives a node a rectangle, anchored in its parent's. The node's origin is the rectangle's pivot, and its position is
// the only record of where the rectangle is: moving the node and setting the anchored position are the same thing.
// When a rectangle changes size, those anchored in it follow at once, active or not.
//
// Content calls it "rect". One with neither anchor nor size fills its parent, and so does a node that has none.
#pragma once

#include "platform/object/Component.h"
#include "platform/ui/Anchors.h"

#include <optional>

namespace quietus {

class RectTransform final : public Component {
public:
    // The node's rectangle, which is added if it has none.
    static RectTransform& Of(Node& node);
    // The area that a node covers, in its own space.
    static Rect AreaOf(const Node& node);
    // The upright box around that area, in world space: for a screen canvas, surface pixels.
    static Rect WorldAreaOf(const Node& node);
    // False at scale 0.
    static bool Covers(const Node& node, Vec2 surfacePoint);

    void Describe(FieldVisitor& fields) override;

    // In the node's own space.
    Rect LocalRect() const { return Rect::FromSize(-Pivot() * _size, _size); }
    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }

    // The size beyond what the anchors span; on an axis that does not stretch, the size itself.
    Vec2 SizeDelta() const { return _sizeDelta.value_or(Vec2(0.f)); }
    void SetSizeDelta(Vec2 delta);

    // The offset from the anchor, y up.
    Vec2 AnchoredPosition() const { return Vec2(GetNode().LocalPosition()) - _origin; }
    void SetAnchoredPosition(Vec2 position);

    // These keep the anchored position and the size delta.
    Anchors GetAnchors() const { return _anchors.value_or(_sizeDelta ? Anchor::Center : Anchor::Fill); }
    void SetAnchors(const Anchors& anchors);
    // The centre unless set; once set, it is also the point that sits on the anchor.
    Vec2 Pivot() const { return _pivot.value_or(Vec2(0.5f)); }
    void SetPivot(Vec2 pivot);

    // For layouts: the part of the parent to be anchored in. True if that is a change.
    bool SetSlot(const Rect& slot);
    bool IgnoresLayout() const { return _ignoreLayout; }

private:
    friend class Canvas;

    void OnAttached(Keep keep) override;

    Rect AnchoredArea() const;
    void Refresh(Keep keep = Keep::Local);
    static void RefreshBelow(const Node& node);

    std::optional<Anchors> _anchors;
    std::optional<Vec2> _sizeDelta;
    std::optional<Vec2> _pivot;
    Vec2 _at{0.f};          // the authored anchored position, until it is handed to the node
    Edges _margin;          // on the axes that stretch
    bool _safeArea = false; // keeps clear of notches; for a rectangle whose parent covers the screen
    bool _ignoreLayout = false;

    std::optional<Rect> _slot;
    Vec2 _origin{0.f}; // the node's local position at anchored position zero
    Vec2 _size{0.f};
};

} // namespace quietus
