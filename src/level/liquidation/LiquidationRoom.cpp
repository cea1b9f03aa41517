/*
 * Tracks who is inside the room and, once a body is left alone there, opens the floor, lowers the
 * body and shuts the floor again. The trigger's signals keep the list of occupants and decide
 * whether a drop is due. OnFrame waits until the body is let go of and the floor is at rest, then
 * starts Drop. Init must run first, as it connects those signals.
 */
#include "level/liquidation/LiquidationRoom.h"

#include "characters/base/AbstractCharacter.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/content/Describe.h"
#include "platform/render/Renderer.h"
#include "platform/render/material/Material.h"
#include "platform/time/Time.h"

namespace quietus {
namespace {

constexpr float kFlapSwing = 90.f;    // degrees
constexpr float kFallStartsAt = 0.2f; // of the opening
constexpr float kFallPerPhase = 2.f;  // world units

void PaintChildren(const Node& container, const Ref<Material>& material) {
    for (const Ref<Node>& child : container.Children()) {
        // A child without a renderer is passed over, and a null material leaves the child as it
        // is.
        if (const Ref<Renderer> renderer = child->GetComponent<Renderer>(); renderer && material) {
            renderer->SetMaterial(material);
        }
    }
}

} // namespace

void LiquidationRoom::Describe(FieldVisitor& fields) {
    LiquidationObject::Describe(fields);
    DESCRIBE(fields, _wallsContainer, _floors, _leftLiftDoor, _rightLiftDoor, _carve, _allCharactersTriggerCatcher,
             _openCloseCurve, _totalLiquidationSpeed);
}

void LiquidationRoom::Init(const Ref<Material>& wallsMaterial, const Ref<Material>& floorMaterial) {
    PaintChildren(*_wallsContainer, wallsMaterial);
    PaintChildren(*_floors, floorMaterial);
    _allCharactersTriggerCatcher->OnCharacterEntered.Connect(this, &LiquidationRoom::OnCharacterEntered);
    _allCharactersTriggerCatcher->OnCharacterExit.Connect(this, &LiquidationRoom::OnCharacterExit);
}

void LiquidationRoom::OnCharacterEntered(AbstractCharacter& character) {
    // Removed before it is added, so a character that enters twice without an exit is still listed
    // once. LoneBody relies on that, as it counts the entries.
    std::erase(_charactersInTrigger, &character);
    _charactersInTrigger.emplace_back(character);
    // Any arrival calls the drop off; the next exit decides anew.
    _isDropDue = false;
}

void LiquidationRoom::OnCharacterExit(AbstractCharacter& character) {
    // Empty references go too, or they would be counted as occupants and hide a lone body.
    std::erase_if(_charactersInTrigger, [&](const auto& inside) { return !inside || inside == &character; });
    // Only an exit makes a drop due, so a body that is dragged in stays until whoever brought it
    // has left.
    _isDropDue = static_cast<bool>(LoneBody());
}

Ref<AbstractCharacter> LiquidationRoom::LoneBody() const {
    const Ref<AbstractCharacter> lone = _charactersInTrigger.size() == 1 ? _charactersInTrigger.front() : nullptr;
    return lone && lone->IsKilled() && !lone->IsPlayer() && !lone->IsLiquidated() ? lone : nullptr;
}

void LiquidationRoom::OnFrame() {
    if (!_isDropDue || _openCloseRoutine.IsRunning()) {
        return;
    }
    // Asked again, because the body's state may have changed since the exit that made the drop
    // due.
    if (const Ref<AbstractCharacter> body = LoneBody(); body && !body->IsDragging()) {
        _isDropDue = false;
        // The body counts as gone from here on, so later arrivals and exits are judged without it.
        _charactersInTrigger.clear();
        _openCloseRoutine = StartRoutine(Drop(body));
    }
}

Routine LiquidationRoom::Drop(Ref<AbstractCharacter> body) {
    DIContainer::AsSingle<IAudioManager>()->PlaySound("DoorUnlock");
    _carve->SetActive(true);
    body->SetDraggable(false);
    body->DeactivateNavAgent();
    body->DeactivateShadow();
    // Two passes of the same length, one to open and one to close. The body begins to sink after a
    // fifth of the opening and goes on through the closing: about 0.8 * 2 + 1 * 2 = 3.6 units in
    // all, whatever the speed, since the fall uses the same step as the flaps.
    for (const bool isOpening : std::array{true, false}) {
        for (float t = 0.f; t <= 1.f;) {
            const float step = Time::DeltaTime() * _totalLiquidationSpeed;
            t += step;
            SetFlaps(isOpening ? t : 1.f - t);
            if (!isOpening || t > kFallStartsAt) {
                body->GetNode().Translate(kDown * kFallPerPhase * step);
            }
            AWAIT(NextFrame{});
        }
    }
    _carve->SetActive(false);
    // Left to the end, so that the body stays in use until the floor has shut over it.
    body->Liquidate(_type, /*useEvents=*/true);
}

void LiquidationRoom::SetFlaps(float progress) const {
    // The last step of a pass takes t beyond 1, and a curve may overshoot as well; the clamp keeps
    // each flap between 0 and 90 degrees.
    const float angle = kFlapSwing * Clamp01(_openCloseCurve.Evaluate(progress));
    _leftLiftDoor->SetLocalEulerAngles(kForward * -angle);
    _rightLiftDoor->SetLocalEulerAngles(kForward * angle);
}

} // namespace quietus
