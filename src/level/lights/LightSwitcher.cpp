/*
 * Turns presses on pads or on a plate into one on/off state for the level's lights. Creation shows
 * one kind of control, hides the other and connects both. OnFrame ticks those that are active,
 * their signals change _isLighting, and TriggerLight plays the sound and hands the state to
 * LevelLightSwitcherModel.
 */
#include "level/lights/LightSwitcher.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "level/doors/ButtonPushable.h"
#include "level/lights/LevelLightSwitcherModel.h"
#include "level/lights/LightButton.h"
#include "platform/content/Describe.h"
#include "platform/render/material/Material.h"

namespace quietus {

void LightSwitcher::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _isLightSwitch, _switchLightButtons, _pushButton, _onMaterial, _offMaterial);
}

void LightSwitcher::OnCreate() {
    for (const Ref<Node>& pads : _switchLightButtons) {
        pads->SetActive(_isLightSwitch);
    }
    _pushButton->GetNode().SetActive(!_isLightSwitch);
    _pushButton->Init();
    _pushButton->OnCharacterEntered.Connect(this, [this] {
        // Counts heads, so that only the first arrival and the last departure matter. With two
        // characters the count runs 1, 2, 1, 0: the lights go off at the first 1 and come back at
        // 0.
        if (++_charactersInButton == 1) {
            SetPlatePressed(true);
        }
    });
    _pushButton->OnCharacterExit.Connect(this, [this] {
        if (--_charactersInButton == 0) {
            SetPlatePressed(false);
        }
    });
    _pushButton->SetMaterial(_onMaterial);

    _lightButtons = GetComponentsInChildren<LightButton>();
    for (const Ref<LightButton>& pad : _lightButtons) {
        pad->Init();
        pad->OnButtonSwitch.Connect(this, &LightSwitcher::SwitchLight);
    }
}

void LightSwitcher::OnFrame() {
    for (const Ref<LightButton>& pad : _lightButtons) {
        if (pad->GetNode().IsActive()) {
            pad->Tick();
        }
    }
    if (_pushButton->GetNode().IsActive()) {
        _pushButton->Tick();
    }
}

void LightSwitcher::SetPlatePressed(bool isPressed) {
    // Set outright rather than toggled, so the lights follow the plate whatever their state was
    // before.
    _isLighting = !isPressed;
    _pushButton->SetMaterial(isPressed ? _offMaterial : _onMaterial);
    TriggerLight();
}

void LightSwitcher::SwitchLight() {
    _isLighting = !_isLighting;
    TriggerLight();
}

void LightSwitcher::TriggerLight() const {
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup("ButtonSwitcher");
    DIContainer::AsSingle<LevelLightSwitcherModel>()->SetLightActive(_isLighting);
}

} // namespace quietus
