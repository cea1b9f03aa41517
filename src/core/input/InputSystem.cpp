/*
 * Passes the scene's input settings to the shared pointer queries and events when created, then
 * advances the events every frame.
 */
#include "core/input/InputSystem.h"

#include "core/input/ControllerInputs.h"
#include "core/input/InputEvents.h"
#include "platform/content/Describe.h"
#include "platform/object/Scenes.h"
#include "platform/ui/events/GraphicRaycaster.h"

namespace quietus {

void InputSystem::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _mainGraphicRaycaster, _initEnableInput, _passThroughUI, _smoothDrag);
    fields.MayBeEmpty(_mainGraphicRaycaster);
}

void InputSystem::OnValidate() {
    if (!_mainGraphicRaycaster) {
        _mainGraphicRaycaster = Scenes::FindFirst<GraphicRaycaster>();
    }
}

void InputSystem::OnCreate() {
    // Checked up front because ControllerInputs::Initialize stores a null without complaint, and
    // the error would surface only at a later query.
    if (!_mainGraphicRaycaster) {
        throw NullReferenceError("Graphic Raycaster has null reference.");
    }
    ControllerInputs::Initialize(_mainGraphicRaycaster, _initEnableInput);
    InputEvents::Initialize(_mainGraphicRaycaster, _passThroughUI, _smoothDrag);
}

void InputSystem::OnFrame() {
    InputEvents::Update();
}

} // namespace quietus
