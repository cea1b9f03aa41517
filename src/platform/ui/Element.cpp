/*
 * Flattens the node trees under canvases into lists of elements in drawing order, and tests
 * elements against touches. `CollectElements` walks down depth first, handing each child a copy of
 * the shade, touch blocking, canvas and masks gathered so far, so siblings do not affect one
 * another. Elements are grouped by sort order, and `Flatten` joins the groups from lowest to
 * highest, so what comes later lies on top.
 */
#include "platform/ui/Element.h"

#include "platform/render/frame/Enabled.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/events/GraphicRaycaster.h"

#include <algorithm>
#include <map>

namespace quietus {
namespace {

constexpr Color kDimmedShade{0.62f, 0.6f, 0.68f, 1.f};

using ElementsByOrder = std::map<int, std::vector<Element>>;

void Inherit(Element& element, const Component& component) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        // Nested groups of 0.5 and 0.5 leave 0.25. Touch blocking, once off, stays off for
        // everything below.
        element.shade.a *= group->Alpha();
        element.blocksRaycasts = element.blocksRaycasts && group->BlocksRaycasts();
    } else if (const auto* control = dynamic_cast<const Control*>(&component); control && control->IsDimmed()) {
        element.shade = element.shade * kDimmedShade;
    }
}

void CollectElements(Node& node, Element element, int order, ElementsByOrder& found) {
    element.node = &node;
    if (const Ref<Canvas> canvas = node.GetComponent<Canvas>()) {
        if (!canvas->IsEnabled()) {
            return;
        }
        element.canvas = canvas.Get();
        if (const std::optional<int> ownOrder = canvas->SortOrder()) {
            // An order of its own takes the canvas out of its place in the hierarchy and frees it
            // from the masks above; without one it stays in the group it was reached in and keeps
            // them.
            order = *ownOrder;
            element.masks.clear();
        }
    }
    for (int i = 0; i < node.ComponentCount(); ++i) {
        if (node.ComponentAt(i).IsEnabled()) {
            Inherit(element, node.ComponentAt(i));
        }
    }
    found[order].push_back(element);

    // Added after the node itself is stored, so a mask applies to what is below it and not to its
    // own node.
    if (const Ref<Mask> mask = node.GetComponent<Mask>(); mask && mask->IsEnabled()) {
        element.masks.push_back(mask.Get());
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive()) {
            CollectElements(node.Child(i), element, order, found);
        }
    }
}

std::vector<Element> Flatten(ElementsByOrder& found) {
    std::vector<Element> elements;
    for (auto& [order, layer] : found) {
        std::ranges::move(layer, std::back_inserter(elements));
    }
    return elements;
}

} // namespace

std::vector<Element> Element::OnScreen() {
    ElementsByOrder found;
    for (const Canvas* canvas : Enabled<Canvas>::All()) {
        // Nested canvases are reached from their root, so starting from them here as well would
        // list their elements twice.
        if (canvas->CoversSurface()) {
            CollectElements(canvas->GetNode(), {}, 0, found);
        }
    }
    return Flatten(found);
}

std::vector<Element> Element::Under(const Canvas& root) {
    ElementsByOrder found;
    CollectElements(root.GetNode(), {}, 0, found);
    return Flatten(found);
}

bool Element::IsHitTarget() const {
    if (!blocksRaycasts) {
        return false;
    }
    for (int i = 0; i < node->ComponentCount(); ++i) {
        const Component& component = node->ComponentAt(i);
        const auto* graphic = dynamic_cast<const Graphic*>(&component);
        const auto* target = dynamic_cast<const IPointerTarget*>(&component);
        if (component.IsEnabled() && ((graphic && graphic->IsRaycastTarget()) || (target && target->TakesTouches()))) {
            // The nearest canvas above the node, or on it, decides. `Raycaster` adds a raycaster
            // if that canvas has none.
            return canvas->Raycaster().IsEnabled();
        }
    }
    return false;
}

bool Element::IsHitAt(Vec2 surfacePoint) const {
    const auto letsThrough = [&](const Mask* mask) { return RectTransform::Covers(mask->GetNode(), surfacePoint); };
    return RectTransform::Covers(*node, surfacePoint) && std::ranges::all_of(masks, letsThrough) && IsHitTarget();
}

} // namespace quietus
