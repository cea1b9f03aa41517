/*
 * Turns the state of the pointer into calls on the handlers of nodes. Process finds the topmost
 * node under the pointer, updates the hovered chain, and then handles either a press or a move and
 * perhaps a release. Press picks the nodes that the touch concerns and keeps them in _touch, so
 * the later steps reach them wherever the pointer has gone. Everything is delivered through Send,
 * for which a null node means that there is nobody to tell.
 */
#include "platform/ui/events/EventSystem.h"

#include "platform/input/Input.h"
#include "platform/object/Halt.h"
#include "platform/object/Statics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Element.h"
#include "platform/ui/controls/ImmediateGui.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr float kDragThreshold = 20.f; // canvas units

template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
    return handler && handler.template As<Component>()->IsActiveAndEnabled() && handler->TakesTouches();
}

template <class Handler>
bool Handles(const Node& node) {
    return std::ranges::any_of(node.GetComponents<Handler>(), IsListening<Handler>);
}

// The nearest node, from this one upward, with any of those handlers.
template <class... Handlers>
Ref<Node> NearestWith(Ref<Node> node) {
    while (node && !(Handles<Handlers>(*node) || ...)) {
        node = node->Parent();
    }
    return node;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<Node>& node, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!node) {
        return;
    }
    const std::string where = "a touch on " + node->Path();
    for (const Ref<Handler>& handler : node->GetComponents<Handler>()) {
        // Asked just before each call, since an earlier handler on the same node may have disabled
        // this one.
        if (IsListening(handler)) {
            GuardedHalting(where, [&] { ((*handler).*method)(argument); });
        }
    }
}

} // namespace

EventSystem& EventSystem::Instance() {
    return Statics::Get<EventSystem>();
}

std::vector<Ref<Node>> EventSystem::RaycastAll(Vec2 position) {
    std::vector<Ref<Node>> hits;
    for (const Element& element : Element::OnScreen()) {
        if (element.IsHitAt(position)) {
            hits.emplace_back(element.node);
        }
    }
    // The elements come with the topmost last, while callers take the front as the topmost.
    std::ranges::reverse(hits);
    return hits;
}

Ref<Node> EventSystem::TopHit(Vec2 position) {
    const std::vector<Ref<Node>> hits = RaycastAll(position);
    return hits.empty() || ImmediateGui::Covers(position) ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverInterface() {
    return !RaycastAll(Input::PointerPosition()).empty() || ImmediateGui::Covers(Input::PointerPosition());
}

void EventSystem::Process() {
    PointerEvent& event = _touch.event;
    event.position = Input::PointerPosition();
    event.delta = Input::PointerDelta();
    if (Input::WheelDelta() != 0.f) {
        Send(NearestWith<IWheelHandler>(TopHit(event.position)), &IWheelHandler::OnWheel, Input::WheelDelta());
    }
    // The frame of the release still goes on below, so that Release runs; the hover ends on the
    // next call without a touch.
    if (!Input::PointerHeld() && !Input::PointerReleased()) {
        Hover(nullptr);
        return;
    }

    const Ref<Node> hit = TopHit(event.position);
    Hover(hit);
    if (Input::PointerPressed()) {
        Press(hit);
        return;
    }
    Move();
    if (Input::PointerReleased()) {
        Release(hit);
    }
}

void EventSystem::Press(const Ref<Node>& hit) {
    _touch.event.pressPosition = _touch.event.position;
    // A node that only handles clicks counts as pressed too, so IsTouchTaken is true for it
    // although OnPointerDown reaches nobody.
    _touch.pressed = NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
    _touch.clicked = NearestWith<IPointerClickHandler>(hit);
    _touch.dragged = NearestWith<IDragHandler>(hit);
    _touch.isDragging = false;
    Send(_touch.pressed, &IPointerDownHandler::OnPointerDown, _touch.event);
}

void EventSystem::Move() {
    const PointerEvent& event = _touch.event;
    if (!_touch.dragged || event.delta == Vec2(0.f)) {
        return;
    }
    if (!_touch.isDragging) {
        // The threshold grows with the canvas: at a scale factor of 2 the pointer must be 40
        // pixels from where it was pressed.
        if (Distance(event.position, event.pressPosition) < kDragThreshold * Canvas::ScaleFactor()) {
            return;
        }
        _touch.isDragging = true;
        // A drag on another node, such as a list around a button, takes the touch over: the
        // pressed node gets its up event now and the click is dropped. When both are the same
        // node, a click can still follow the drag.
        if (_touch.pressed != _touch.dragged) {
            _touch.clicked = nullptr;
            Send(std::exchange(_touch.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
        }
        Send(_touch.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(_touch.dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(const Ref<Node>& hit) {
    // Emptied before anything is sent, so handlers already find IsTouchTaken false, and the calls
    // below work on a copy that they can't change.
    const Touch touch = std::exchange(_touch, {});
    Send(touch.pressed, &IPointerUpHandler::OnPointerUp, touch.event);
    if (touch.clicked == NearestWith<IPointerClickHandler>(hit)) {
        Send(touch.clicked, &IPointerClickHandler::OnPointerClick, touch.event);
    }
    if (touch.isDragging) {
        Send(touch.dragged, &IDragHandler::OnEndDrag, touch.event);
    }
}

void EventSystem::Hover(const Ref<Node>& hit) {
    std::vector<Ref<Node>> now;
    for (Ref<Node> node = hit; node; node = node->Parent()) {
        now.push_back(node);
    }
    // The new chain is stored before any handler runs. Nodes in both chains hear nothing; the
    // others get their exits first, then their enters.
    const std::vector<Ref<Node>> before = std::exchange(_hovered, now);
    for (const Ref<Node>& node : before) {
        if (std::ranges::find(now, node) == now.end()) {
            Send(node, &IPointerExitHandler::OnPointerExit, _touch.event);
        }
    }
    for (const Ref<Node>& node : now) {
        if (std::ranges::find(before, node) == before.end()) {
            Send(node, &IPointerEnterHandler::OnPointerEnter, _touch.event);
        }
    }
}

} // namespace quietus
