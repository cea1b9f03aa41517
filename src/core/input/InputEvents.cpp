/*
 * Runs a small press, drag and release state machine once per update and tells subscribers about
 * each step. A press records the starting point; movement beyond the threshold turns it into a
 * drag; a release ends that drag or, if there was none, may become a click. All state sits in one
 * shared dispatcher, which ignores updates until Initialize has run.
 */
#include "core/input/InputEvents.h"

#include "core/input/ControllerInputs.h"
#include "platform/object/Statics.h"

namespace quietus {
namespace {

struct InputDispatcher {
    Event<IClick> click;
    Event<IBeginDrag> beginDrag;
    Event<IDrag> drag;
    Event<IEndDrag> endDrag;

    Ref<GraphicRaycaster> graphicRaycaster;
    bool passThroughUI = true;
    float smoothDrag = 0.f;
    bool isInited = false;

    InputInfo dragingData;
    // True from an accepted press to its release; holds and releases without it are ignored.
    bool isClickedDown = false;
    bool isClicked = false;
    bool isDragging = false;

    void Press() {
        isClickedDown = true;
        dragingData = {InputInfo::CurrentPosition(), InputInfo::CurrentPosition()};
        isDragging = false;
    }

    void Release() {
        isClickedDown = false;
        if (isDragging) {
            // Raised before the flag is cleared, so IsDragging() is still true inside OnEndDrag.
            Raise(endDrag, &IEndDrag::OnEndDrag);
        } else if (!ControllerInputs::IsRaycastedUI(graphicRaycaster)) {
            isClicked = true;
            Raise(click, &IClick::OnClick);
        }
        isDragging = false;
    }

    void DragStep() {
        // With a threshold of 5, moves of 3 and then 3 more pixels in a line give one step at 6,
        // since LastPosition stays put until a step is raised. At 0, a motionless pointer still
        // raises nothing.
        if (Length(dragingData.LastDaltaDrag()) <= smoothDrag) {
            return;
        }
        if (!isDragging) {
            Raise(beginDrag, &IBeginDrag::OnBeginDrag);
            isDragging = true;
        }
        Raise(drag, &IDrag::OnDrag);
        // Moved only after the subscribers ran, so that LastDaltaDrag() gives them the distance of
        // this step rather than zero.
        dragingData.LastPosition = InputInfo::CurrentPosition();
    }

    template <class Subscriber>
    void Raise(const Event<Subscriber>& event, void (Subscriber::*handler)(InputInfo)) const {
        // The data is captured by value, so all subscribers of one event get the same positions
        // even if a handler changes the dispatcher.
        event.Invoke([handler, info = dragingData](Subscriber& subscriber) { (subscriber.*handler)(info); });
    }
};

InputDispatcher& TheDispatcher() {
    return Statics::Get<InputDispatcher>();
}

} // namespace

IEventSubscribe<IClick>& InputEvents::Click() {
    return TheDispatcher().click;
}

IEventSubscribe<IBeginDrag>& InputEvents::BeginDrag() {
    return TheDispatcher().beginDrag;
}

IEventSubscribe<IDrag>& InputEvents::Drag() {
    return TheDispatcher().drag;
}

IEventSubscribe<IEndDrag>& InputEvents::EndDrag() {
    return TheDispatcher().endDrag;
}

bool InputEvents::IsClicked() {
    return TheDispatcher().isClicked;
}

bool InputEvents::IsDragging() {
    return TheDispatcher().isDragging;
}

void InputEvents::Initialize(const Ref<GraphicRaycaster>& graphicRaycaster, bool passThroughUI, float smoothDrag) {
    InputDispatcher& dispatcher = TheDispatcher();
    // Only destroyed subscribers are dropped; living ones stay subscribed through a new setup.
    dispatcher.click.CleanNulls();
    dispatcher.beginDrag.CleanNulls();
    dispatcher.drag.CleanNulls();
    dispatcher.endDrag.CleanNulls();

    dispatcher.graphicRaycaster = graphicRaycaster;
    dispatcher.passThroughUI = passThroughUI;
    dispatcher.smoothDrag = smoothDrag;
    dispatcher.dragingData = {};
    dispatcher.isClickedDown = dispatcher.isClicked = dispatcher.isDragging = false;
    dispatcher.isInited = true;
}

void InputEvents::Update() {
    InputDispatcher& dispatcher = TheDispatcher();
    if (!dispatcher.isInited || !ControllerInputs::EnableInputs()) {
        return;
    }
    // Cleared on each active update, so a click shows until the next one.
    dispatcher.isClicked = false;
    if (Input::PointerPressed() && (dispatcher.passThroughUI || !ControllerInputs::IsRaycastedUI())) {
        dispatcher.Press();
    } else if (dispatcher.isClickedDown && Input::PointerReleased()) {
        dispatcher.Release();
    } else if (dispatcher.isClickedDown && Input::PointerHeld()) {
        dispatcher.DragStep();
    }
}

} // namespace quietus
