/*
 * Keeps two states of the alarm apart: working, which ends as soon as no watched enemy is alarmed,
 * and showing, which lasts until the rest timer has run out. `Update` picks between them, and the
 * flash it computes is mixed into the stored base colour of the light.
 */
#include "characters/registry/AlarmController.h"

#include "characters/base/AbstractCharacter.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "platform/render/Light.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kFlashFadeSpeed = 2.f; // per second

} // namespace

void AlarmController::Inject() {
    DIContainer::Register<AlarmController>(this);
}

void AlarmController::Init(const Configs& configs, Ref<Light> light) {
    _configs = configs;
    _light = std::move(light);
    _defaultLightColor = _light->Tint();
}

void AlarmController::AddEnemy(AbstractCharacter& enemy) {
    _enemiesToWatch.emplace_back(enemy);
}

void AlarmController::TurnOnAlarm() {
    _isAlarmTriggered = true;
    _isAlarmCurrentlyWorking = true;
    _isAlarmCurrentlyVisuallyWorking = true;
    _alarmTimer = 0.f;
    _restTimer = _configs->AlarmSettings.TimeBeforeRestAlarm;
}

void AlarmController::Update() {
    if (_enemiesToWatch.empty()) {
        return;
    }
    const bool isAnyoneAlarmed = std::ranges::any_of(
        _enemiesToWatch, [](const auto& enemy) { return enemy && enemy->IsAlarmed() && !enemy->IsKilled(); });
    if (isAnyoneAlarmed) {
        // Only the start of an alarm goes through `TurnOnAlarm`. Calling it every frame would hold
        // the flashing's phase at its beginning.
        if (!_isAlarmCurrentlyWorking) {
            TurnOnAlarm();
        }
        ProcessAlarm();
        return;
    }
    TurnOffAlarm();
    // The rest timer runs down only on this path, so the rest period starts when the last enemy
    // calms down or dies.
    _isAlarmCurrentlyVisuallyWorking = _restTimer >= 0.f;
    if (_isAlarmCurrentlyVisuallyWorking) {
        _restTimer -= Time::DeltaTime();
        ProcessAlarm();
    } else {
        SetFlash(Lerp(_flash, 0.f, kFlashFadeSpeed * Time::DeltaTime()));
    }
}

void AlarmController::ProcessAlarm() {
    _alarmTimer += Time::DeltaTime() * _configs->AlarmSettings.LightFlashingSpeed;
    // Maps the sine from -1..1 to 0..1. The phase starts at 0, so a new alarm begins near an even
    // mix of both colours.
    SetFlash((std::sin(_alarmTimer) + 1.f) / 2.f);
}

void AlarmController::SetFlash(float flash) {
    if (_configs->AlarmSettings.IsUseAlarmLight) {
        _flash = flash;
        SetDefaultLightColor(_defaultLightColor);
    }
}

void AlarmController::SetDefaultLightColor(const Color& color) {
    _defaultLightColor = color;
    // Mixed from the stored colour and not from the light's present tint, which already contains
    // the last flash.
    _light->SetTint(Lerp(color, _configs->AlarmSettings.LightColorAlarm, _flash));
}

} // namespace quietus
