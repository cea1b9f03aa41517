// The root of a piece of interface. Everything below it is drawn in hierarchy order, later siblings on top.
//
// A screen canvas with no canvas above it covers the surface and is scaled so that 1080 x 1920 units fit: world
// positions under it are surface pixels, y up. A world canvas stands in the scene, at its node's scale, and is drawn
// over the scenery and under the screen canvases. Disabling a canvas hides it and all below it, which still ticks.
#pragma once

#include "platform/object/Component.h"

#include <optional>

namespace quietus {

class GraphicRaycaster;

enum class CanvasSpace { Screen, World };

class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080.f, 1920.f};

    // Surface pixels to a unit of a screen canvas.
    static float ScaleFactor();
    // The surface, in those units.
    static Vec2 ScreenSize();

    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kPlatformOrder; }

    CanvasSpace Space() const { return _space; }
    void SetSpace(CanvasSpace space);
    bool FacesCamera() const { return _faceCamera; }

    // Higher is on top. A nested canvas without an order is drawn in its place in the hierarchy.
    std::optional<int> SortOrder() const { return _order; }
    void SetSortOrder(int order) { _order = order; }

    // The topmost canvas above this one, or this one.
    const Canvas& Root() const;
    bool CoversSurface() const { return _space == CanvasSpace::Screen && &Root() == this; }
    GraphicRaycaster& Raycaster() const;

private:
    void OnAttached(Keep keep) override;
    void OnEnable() override;
    void OnDisable() override;

    CanvasSpace _space = CanvasSpace::Screen;
    std::optional<int> _order;
    bool _faceCamera = false; // world space only
    bool _wasCoveringSurface = false;
};

} // namespace quietus
