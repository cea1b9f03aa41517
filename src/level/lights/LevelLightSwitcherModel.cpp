/*
 * Fades a level between lit and dark. SetLightActive flips the state and at once informs the
 * overlay and the enemies; Update then moves a shared timer and blends the main light and the
 * default alarm light colour from it. Init has to come before both, as they read the settings it
 * stores.
 */
#include "level/lights/LevelLightSwitcherModel.h"

#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "level/lights/LightOffOverlay.h"
#include "platform/render/Light.h"
#include "platform/time/Time.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/gameplay/PanelPlay.h"

namespace quietus {

void LevelLightSwitcherModel::Inject() {
    DIContainer::RegisterAsSingle<LevelLightSwitcherModel>(this);
}

void LevelLightSwitcherModel::Init(const GameplayCanvas& gameplayCanvas, const Configs& configs, Light& mainLight) {
    _configs = configs;
    _mainLight = mainLight;
    _lightOverlay = gameplayCanvas.PlayPanel()->GetLightOffOverlay();
    _lightOverlay->SetColors(configs.LightSwitchSettings.UIBGColor, configs.LightSwitchSettings.UIVignetteColor);
}

void LevelLightSwitcherModel::SetLightActive(bool isLightActive) {
    if (isLightActive) {
        // The return plays its curve from the start, even if the level was still half lit. Going
        // dark instead carries on from the timer's present value.
        _turnOnLightTimer = 0.f;
    }
    _isLightActive = isLightActive;
    _lightOverlay->SetActive(!isLightActive, _configs->LightSwitchSettings.VisualSwitchSpeed);
    DIContainer::AsSingle<EnemiesController>()->SetBlindEveryone(!isLightActive);
}

void LevelLightSwitcherModel::Update() {
    const LightSwitchSettings& settings = _configs->LightSwitchSettings;
    const float lit = AdvanceLight();
    DIContainer::AsSingle<EnemiesController>()->Alarm().SetDefaultLightColor(
        Lerp(settings.LightColor, Color::White(), lit));
    _mainLight->SetIntensity(Lerp(settings.LightOffIntensity, 1.f, lit));
}

float LevelLightSwitcherModel::AdvanceLight() {
    const LightSwitchSettings& settings = _configs->LightSwitchSettings;
    // At a speed of 2 a full change takes half a second; a frame of 0.1 seconds moves the timer by
    // 0.2.
    _turnOnLightTimer =
        MoveTowards(_turnOnLightTimer, _isLightActive ? 1.f : 0.f, Time::DeltaTime() * settings.VisualSwitchSpeed);
    // Only the return follows the curve, and the clamp holds a curve that overshoots within 0 to
    // 1.
    return Clamp01(_isLightActive ? settings.LightIntensityReturnCurve.Evaluate(_turnOnLightTimer) : _turnOnLightTimer);
}

} // namespace quietus
