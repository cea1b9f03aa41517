/*
 * Wires a group of beams to its buttons and its damage volume. _defaultWorkingMode picks the
 * behaviour: when true, the beams guard against the player and the deactivate button ends them;
 * when false, they are a trap held on by the activate button. Init connects the signals, then
 * InitEmitters builds the volume and gathers the emitters that later calls redraw or notify.
 */
#include "level/hazards/lasers/LaserComplex.h"

#include "characters/registry/EnemiesController.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/services/VibrationManager.h"
#include "level/hazards/lasers/DamageTrigger.h"
#include "level/hazards/lasers/LaserButtons.h"
#include "level/hazards/lasers/LaserRaycaster.h"
#include "platform/content/Describe.h"
#include "platform/render/Renderer.h"
#include "platform/render/material/Material.h"

namespace quietus {
namespace {

constexpr float kStartFlashStep = 0.02f; // seconds

} // namespace

void LaserComplex::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _defaultWorkingMode, _lasers, _deactivateButton, _activateButton, _damageTrigger, _pipesOnMaterial,
             _pipesOffMaterial, _buttonOnMaterial, _buttonOffMaterial, _buttonRenderer, _pipesContainer, _attackDamage,
             _attackSpeed, _alarmRange);
    fields.NeedsOnEachChild<Renderer>(_pipesContainer, Below{}); // painted with its state
}

void LaserComplex::Init(CameraController& camera) {
    _deactivateButton->OnPressed.Connect(this, &LaserComplex::TurnOffLasers);
    _activateButton->OnPressed.Connect(this, &LaserComplex::TurnOnLasers);
    _activateButton->OnReleased.Connect(this, &LaserComplex::TurnOffLasers);
    // Both buttons are connected, but just the one that fits the mode is left active.
    _deactivateButton->GetNode().SetActive(_defaultWorkingMode);
    _activateButton->GetNode().SetActive(!_defaultWorkingMode);

    // The mode doubles as isAttackPlayer, so a trap raises none of the signals connected below.
    _damageTrigger->Init(_attackDamage, _attackSpeed, /*isShake=*/true, camera, _defaultWorkingMode);
    _damageTrigger->OnDamaged.Connect(this, &LaserComplex::CallAlarm);
    _damageTrigger->OnPlayerEnter.Connect(this, [this] { SetLaserFindPlayer(true); });
    _damageTrigger->OnPlayerExit.Connect(this, [this] { SetLaserFindPlayer(false); });

    Paint(_pipesOnMaterial, _buttonOnMaterial);
    InitEmitters();

    // A trap flashes at the start and ends up off: off at 0.02 s, on at 0.04 s, off at 0.06 s.
    // These steps bypass TurnOnLasers and TurnOffLasers, so no button sound is played.
    if (!_defaultWorkingMode) {
        After(kStartFlashStep, [this] { DeactivateLasers(); });
        After(2.f * kStartFlashStep, [this] { SetActiveLasers(); });
        After(3.f * kStartFlashStep, [this] { DeactivateLasers(); });
    }
}

void LaserComplex::InitEmitters() {
    for (const Ref<LaserRaycaster>& emitter : GetComponentsInChildren<LaserRaycaster>()) {
        // Has to precede Init, which may remove the emitter. The end point of the drawn line sets
        // the length of the box, so a removed emitter still adds its beam to the volume.
        _damageTrigger->Cover(emitter->Position(), emitter->DrawLineToWall());
        emitter->Init();
        if (emitter) { // one with authored lines has removed itself
            _childLasers.push_back(emitter);
        }
    }
}

void LaserComplex::Paint(const Ref<Material>& pipes, const Ref<Material>& button) const {
    for (const Ref<Node>& pipe : _pipesContainer->Children()) {
        // Relies on the check in Describe that each child has a renderer at or below it.
        pipe->GetComponentInChildren<Renderer>()->SetMaterial(pipes);
    }
    _buttonRenderer->SetMaterial(button);
}

void LaserComplex::OnFrame() {
    // A trap's lines are redrawn each frame; for guarding beams this class draws them once, in
    // InitEmitters.
    if (!_defaultWorkingMode) {
        std::ranges::for_each(_childLasers, &LaserRaycaster::RedrawLine);
    }
}

void LaserComplex::TurnOnLasers() const {
    SetActiveLasers();
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup("ButtonSwitcher");
}

void LaserComplex::TurnOffLasers() const {
    DeactivateLasers();
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup("ButtonSwitcher");
    // Guarding beams also vibrate and take the off materials. A trap keeps the on materials from
    // Init, since it is switched again and again and nothing would paint them back.
    if (_defaultWorkingMode) {
        DIContainer::AsSingle<VibrationManager>()->WorldButtonsPress();
        Paint(_pipesOffMaterial, _buttonOffMaterial);
    }
}

void LaserComplex::CallAlarm(const Vec3& position) const {
    DIContainer::AsSingle<EnemiesController>()->RequestAlarmAroundPosToLaserCheck(position, _alarmRange);
}

// Reaches the emitters kept by InitEmitters; those that removed themselves are not in the list.
void LaserComplex::SetLaserFindPlayer(bool value) const {
    for (const Ref<LaserRaycaster>& emitter : _childLasers) {
        emitter->SetIsFindPlayer(value);
    }
}

} // namespace quietus
