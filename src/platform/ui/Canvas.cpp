/*
 * Fits a covering screen canvas to the surface and keeps enabled canvases in the set that
 * `Element::OnScreen` walks. `OnAttached` does the fitting and sees that canvases under a screen
 * root have a raycaster. `SetSpace` calls it again, because a new space can change whether the
 * canvas covers the surface.
 */
#include "platform/ui/Canvas.h"

#include "platform/content/Describe.h"
#include "platform/device/Surface.h"
#include "platform/render/frame/Enabled.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/GraphicRaycaster.h"

namespace quietus {

Vec2 Canvas::ScreenSize() {
    return Surface::Size() / ScaleFactor();
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = Surface::Size() / kReferenceSize;
    // On a surface of 1080 x 2400 the ratios are 1 and 1.25; taking the smaller keeps the whole
    // reference size in view.
    return std::min(ratio.x, ratio.y);
}

void Canvas::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _space, _order, _faceCamera);
}

void Canvas::SetSpace(CanvasSpace space) {
    _space = space;
    OnAttached(Keep::Local);
}

const Canvas& Canvas::Root() const {
    const Ref<Node> parent = GetNode().Parent();
    const Ref<Canvas> above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

GraphicRaycaster& Canvas::Raycaster() const {
    const Ref<GraphicRaycaster> raycaster = GetComponent<GraphicRaycaster>();
    return raycaster ? *raycaster : *GetNode().AddComponent<GraphicRaycaster>();
}

void Canvas::OnAttached(Keep) {
    Node& node = GetNode();
    if (Root()._space == CanvasSpace::Screen) {
        Raycaster();
    }
    const bool covers = CoversSurface();
    const bool covered = std::exchange(_wasCoveringSurface, covers);
    // Other canvases keep their own scale and position. One that has just stopped covering goes
    // on, to have its surface scale and position undone.
    if (!covers && !covered) {
        return;
    }
    RectTransform& rect = RectTransform::Of(node);
    rect.Refresh();
    node.SetLocalScale(covers ? ScaleFactor() : 1.f);
    if (covers) {
        node.SetPosition({Surface::Size() * 0.5f, 0.f});
    } else {
        rect.SetAnchoredPosition(Vec2(0.f));
    }
}

void Canvas::OnEnable() {
    Enabled<Canvas>::Add(*this);
}

void Canvas::OnDisable() {
    Enabled<Canvas>::Remove(*this);
}

} // namespace quietus
