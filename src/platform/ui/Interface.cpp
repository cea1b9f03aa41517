/*
 * Arranges, paints and reports the interface. FinishFrame settles the layouts before the
 * immediate-mode pass, and Paint settles them again before it draws. World canvases are projected
 * through the main camera and sorted among themselves; screen canvases follow in surface pixels,
 * then the immediate-mode pass, all through one Painter. VisibleNodes walks the same screen
 * elements as Paint but has a stricter limit on transparency and measures what the masks leave.
 */
#include "platform/ui/Interface.h"

#include "platform/content/TypeRegistry.h"
#include "platform/device/Surface.h"
#include "platform/object/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/frame/Enabled.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/IrisImage.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/ImmediateGui.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Joystick.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/paint/Painter.h"

#include <glm/ext/matrix_transform.hpp>
#include <ranges>

namespace quietus {
namespace {

// A bound for layouts that keep changing one another, which would otherwise hold up the frame
// forever.
constexpr int kMaxLayoutPasses = 8;
constexpr float kLeastVisibleAlpha = 0.01f;
constexpr float kWorldCanvasOverhang = 4.f; // world units that its children may stick out by, both sides together

// Clips stay in place from one element to the next while the list of masks is the same, and are
// rebuilt from nothing when it differs. The painter must come without clips, since Unclip(0) drops
// them all, here and at the end.
void PaintElements(Painter& painter, const std::vector<Element>& elements, const Mat4& worldToSurface) {
    std::span<const Mask* const> clippedTo;
    for (const Element& element : elements) {
        if (!std::ranges::equal(element.masks, clippedTo)) {
            // A view into the element's own list, so the elements must outlive the loop unchanged.
            clippedTo = element.masks;
            painter.Unclip(0);
            for (const Mask* mask : clippedTo) {
                // Each mask clips in its own node's space, so its matrix has to be set before its
                // rectangle is given.
                painter.Begin(worldToSurface * mask->GetNode().WorldMatrix(), Color::White());
                painter.ClipTo(RectTransform::AreaOf(mask->GetNode()), mask->Radius());
            }
        }
        for (const Ref<Graphic>& graphic : element.node->GetComponents<Graphic>()) {
            if (graphic->IsEnabled() && graphic->Alpha() > 0.f &&
                painter.Begin(worldToSurface * element.node->WorldMatrix(), element.shade)) {
                Guarded(element.node->Name(), [&] { graphic->Paint(painter); });
            }
        }
    }
    painter.Unclip(0);
}

// Turns the world about the canvas's origin, so that drawing leaves the node as the game set it.
Mat4 TurnToFace(const Node& node, const Camera& camera) {
    // Undoes the node's rotation and then applies the camera's; the conjugate of a unit quaternion
    // is its inverse.
    const Mat4 turn = glm::mat4_cast(camera.GetNode().Rotation() * glm::conjugate(node.Rotation()));
    return glm::translate(Mat4(1.f), node.Position()) * glm::translate(turn, -node.Position());
}

// The diagonal serves on every axis, so the box does not depend on how the canvas is turned, by
// the game or by TurnToFace. A canvas of 3 by 4 world units has a diagonal of 5 and gets 5 + 4 =
// 9.
Bounds ReachOf(const Node& canvas) {
    const float diagonal = Length(RectTransform::AreaOf(canvas).Size() * Vec2(canvas.WorldScale()));
    return Bounds::FromCenter(canvas.Position(), Vec3(diagonal + kWorldCanvasOverhang));
}

void PaintWorldCanvases(Painter& painter, const Camera& camera) {
    const View view = camera.GetView();
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : Enabled<Canvas>::All()) {
        // Nested canvases are passed over here: elements are gathered per root.
        if (canvas->Space() == CanvasSpace::World && &canvas->Root() == canvas &&
            view.Sees(ReachOf(canvas->GetNode()))) {
            canvases.push_back(canvas);
        }
    }
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* canvas) {
        // Sort order decides first, with 0 for none. Within one order the negated depth puts the
        // farther canvas first: depths 10 and 4 become -10 and -4, so the nearer one is painted
        // over the other.
        return std::pair(canvas->SortOrder().value_or(0), -view.DepthOf(canvas->Position()));
    });

    // Scaling by half and then shifting by half takes -1..1 to 0..size: on a surface 1080 wide, -1
    // lands on 0 and 1 on 1080.
    const Vec3 half{Surface::Size() / 2.f, 1.f};
    const Mat4 toSurface = glm::scale(glm::translate(Mat4(1.f), half), half) * view.ViewProjection();
    for (const Canvas* canvas : canvases) {
        PaintElements(painter, Element::Under(*canvas),
                      canvas->FacesCamera() ? toSurface * TurnToFace(canvas->GetNode(), camera) : toSurface);
    }
}

// Stricter than painting, which draws any alpha above 0: a graphic at 0.005 is painted but does
// not count here.
bool ShowsSomething(const Node& node) {
    return std::ranges::any_of(node.GetComponents<Graphic>(), [](const Ref<Graphic>& graphic) {
        return graphic->IsEnabled() && graphic->Alpha() > kLeastVisibleAlpha;
    });
}

std::string JoinTexts(const std::vector<Ref<Text>>& labels) {
    std::string joined;
    for (const Ref<Text>& label : labels) {
        if (label->IsEnabled() && !label->GetText().empty()) {
            // The space goes in front of every text but the first, and empty labels are skipped,
            // so "Buy", "" and "5" give "Buy 5".
            joined += (joined.empty() ? "" : " ") + label->GetText();
        }
    }
    return joined;
}

// Intersects upright boxes, so the rounding of a mask's corners is not taken off.
Rect VisibleAreaOf(const Element& element) {
    Rect area = RectTransform::WorldAreaOf(*element.node).Intersection({Vec2(0.f), Surface::Size()});
    for (const Mask* mask : element.masks) {
        area = area.Intersection(RectTransform::WorldAreaOf(mask->GetNode()));
    }
    return area;
}

// A control decides alone: when it does not respond, press handlers on the same node are not
// consulted. They count on nodes without a control.
bool AnswersPresses(const Node& node) {
    if (const Ref<Control> control = node.GetComponent<Control>()) {
        return control->Responds() && control->TakesTouches();
    }
    return node.GetComponent<IPointerDownHandler>() || node.GetComponent<IPointerClickHandler>();
}

} // namespace

void Interface::RegisterTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, GraphicRaycaster, Image, Mask, IrisImage, RawImage, RectTransform, Text, Theme>();
    types.Add<ColumnLayout, GridLayout, RowLayout>();
    types.Add<Button, Dropdown, InputField, Joystick, ScrollView, Slider, Toggle>();
    types.AddAlias("rect", typeid(RectTransform));
}

void Interface::HandleInput() {
    EventSystem::Instance().Process();
}

void Interface::FinishFrame() {
    Guarded("the layout of the interface", UpdateLayouts);
    ImmediateGui::RunPass();
}

// Newest first, which mostly means children before their parents, so that one pass usually settles everything.
void Interface::UpdateLayouts() {
    // Ends with the first pass that changes nothing, so a change is followed by at least one more
    // pass, up to the limit.
    bool changed = true;
    for (int pass = 0; changed && pass < kMaxLayoutPasses; ++pass) {
        changed = false;
        for (ILayout* layout : std::views::reverse(Enabled<ILayout>::All())) {
            // The call stands left of the "or" so that each layout is updated even after another
            // has changed; the other way round, the rest of the pass would be skipped.
            changed = layout->UpdateLayout() || changed;
        }
    }
}

void Interface::Paint(DrawList& list) {
    UpdateLayouts(); // a scene that has only just loaded has had no frame yet
    Painter painter(list);
    if (const Ref<Camera> camera = Camera::Main()) {
        PaintWorldCanvases(painter, *camera);
    }
    // Set after the world canvases, so it bears on the screen canvases and the immediate-mode pass
    // alone.
    painter.SetLeastDensity(Canvas::ScaleFactor());
    // The identity will do, as the world space of a screen canvas already is surface pixels.
    PaintElements(painter, Element::OnScreen(), Mat4(1.f));
    ImmediateGui::Paint(painter);
}

std::vector<VisibleNode> Interface::VisibleNodes() {
    std::vector<VisibleNode> visible;
    for (const Element& element : Element::OnScreen()) {
        Node& node = *element.node;
        // A hit target is listed even if it draws nothing, but not once its inherited alpha has
        // faded out.
        if (element.shade.a <= kLeastVisibleAlpha || !(ShowsSomething(node) || element.IsHitTarget())) {
            continue;
        }
        const Rect area = VisibleAreaOf(element);
        if (area.IsEmpty()) {
            continue;
        }
        const bool answers = AnswersPresses(node);
        const Ref<Node> hit = answers ? EventSystem::TopHit(area.Center()) : nullptr;
        // A control that does not respond now still counts as one, so it is reported with the text
        // of its labels.
        const bool isControl = answers || node.GetComponent<Control>();
        // A hit on something inside the node still reaches it, whereas one on an unrelated node
        // lying over it makes it not tappable.
        visible.push_back({node,
                           JoinTexts(isControl ? node.GetComponentsInChildren<Text>() : node.GetComponents<Text>()),
                           area, hit && hit->IsInside(node)});
    }
    return visible;
}

} // namespace quietus
