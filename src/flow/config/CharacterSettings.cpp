/*
 * Answers questions about the player, camera and enemy records, and lists the fields of each
 * record for content. The throwable checks weigh a mission and level against thresholds in their
 * own record, while the outline and noise look-ups return a pointer into the record's own vector.
 * A field gets its value from content through its record's Describe, so one added to a struct but
 * not listed here keeps its default. Fields with a bound are passed one at a time with the bound,
 * the others through DESCRIBE.
 */
#include "flow/config/CharacterSettings.h"

#include "economy/balance/BalanceInfo.h"
#include "flow/config/FirstOfType.h"
#include "platform/content/Describe.h"
#include "player/throwables/ThrowableData.h"

namespace quietus {

// The start point is compared as a mission and level pair: the level counts only within the
// starting mission. With the defaults of mission 3, level 0, mission 2 level 9 is too early,
// mission 3 level 0 passes, and so does any level of mission 4.
bool ThrowableConfigs::IsCanGenerateThrowable(int mission, int level) const {
    const bool started =
        mission > StartThrowableMission || (mission == StartThrowableMission && level >= StartThrowableLevel);
    // The debug flag skips the start point only; with IsUseThrowables off the answer is no even
    // when debugging.
    return IsUseThrowables && (started || IsDebugThrowables);
}

// This is an exact match that does not look at the start point, so moving StartThrowableMission or
// StartThrowableLevel leaves the tutorial where it was.
bool ThrowableConfigs::IsThrowableTutorial(int mission, int level) const {
    return IsUseThrowables && mission == TutorialMission && level == TutorialLevel;
}

// Loading does not demand an entry for each user, so callers must handle null. The pointer leads
// into OutlineColorMaps and lasts only while that vector is unchanged.
const OutlineColorMap* OutlineSettings::GetOutlineOfType(OutlineUserType type) const {
    return FirstOfType(OutlineColorMaps, &OutlineColorMap::UserType, type);
}

// Configs::OnLoaded refuses a table that lacks a producer, so null can come only from settings
// that have not been through that check.
const NoiseSettings::NoisePowerMap* NoiseSettings::GetNoiseDataOfType(NoiseProducerType type) const {
    return FirstOfType(NoisePowers, &NoisePowerMap::ProducerType, type);
}

void CameraSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, CameraOffset, CameraLookupOffset, StartZoomLevel, EndZoomLevel, DefaultZoomingCurvature, MaxOffset,
             MaxCameraLookupOffset, CameraVerticalLeanPower, CameraLeanSpeed, TimeBeforeZoomInGrass,
             ZoomoutInGrassSpeed, ZoomoutInGrassPower);
}

void PlayerConfigs::Describe(FieldVisitor& fields) {
    fields("DefaultPlayerHealth", DefaultPlayerHealth, kAnyAmount);
    fields("PlayerMovementSpeed", PlayerMovementSpeed, kAnyAmount);
    DESCRIBE(fields, PlayerDefaultDamage, PlayerMovementSpeedRunMultiplier, PlayerMovementSpeedWalkMultiplier,
             PlayerDefaultAnimationMovementSpeed, MagneticPowerCurve, MagneticPowerToEnemy);
    fields("MaxArmorValue", MaxArmorValue, kAnyAmount);
    DESCRIBE(fields, PlayerHealthPercentageToProposeHeal);
}

void PlayerDamagedViewSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, PlayerViewColorTweenStep, PlayerViewColorChangeSpeed, PlayerViewColorBrightness,
             PlayerViewColorCurve, PlayerDamagedHighlightColor);
}

void PlayerFlipSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsUseFlip, MinJoystickOffsetToFlip, PressTimeToFlip, FlipTimeDuration, FlipForwardMovementSpeed);
}

// Throwables needs an entry for each ThrowableTypes value except None, which Configs::OnLoaded
// checks once the fields are filled.
void ThrowableConfigs::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsUseThrowables, Throwables, ThrowableWorldPointerMovementSpeed,
             ThrowableWorldPointerInterpolation, ThrowDistanceClamp, ParabolaMaxHeight, ThrowableObjectFlyingSpeed,
             DistanceToRemoveThrowable, ThrowMovementDragCurve, StartThrowableMission, StartThrowableLevel,
             TutorialMission, TutorialLevel, DistanceToAbleThrow, TutorialThrowable, TutorialThrowablesAmount,
             IsDebugThrowables);
}

void EnemiesSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, AttackDistanceToEnemy, DragDistanceToEnemy, EnemyLookoutTime, ChecksAroundDeadAlly,
             RaduisToCheckAroundDeadAlly, WaitingOnCheckDeadAlly, TimeToSpotPlayerDisguise);
    fields("EnemiesBalance", EnemiesBalance, kAnyAmount); // below 0, a blow would heal
}

void AlarmSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsUseAlarmLight, AlarmAroundPlayerRaduis, CameraAggroRadius, DeadBodyAlarmRadius,
             TimeBeforeRestAlarm, LightFlashingSpeed, LightColorAlarm);
}

void LastEnemySlowmoKillingSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsSlowmoLastEnemyKilling, TargetTimescale, SlowdownSpeed, SlowmoZoomingMultiplier);
}

void OutlineColorMap::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, UserType, Color, OutlineWidth);
}

void OutlineSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, OutlineColorMaps);
}

void SlowmoHelperSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsUseSlowmoHelper, SlowmoHelperRadiusMultiplier, SlowmoHelperAgleMultiplier,
             RotationSpeedDecreaseMultiplier, SlowmoHelperPowerMultiplier);
}

void NoiseSettings::NoisePowerMap::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, ProducerType, NoiseAmount, NoiseDensity, NoiseRangeMultiplier, ConstantNoisePower);
}

void NoiseSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsUseNoise, StartActionBorder, PlayerNoiseDistancePower, NoiseCircleExtentionCurve,
             NoiseCircleAlphaCurve, NoisePowers, ExpandSpeed, ShowNoiseWaveDistanceMultiplier, StartNoiseLevel,
             EndNoiseLevelMaxExpand, NoiseExpandCurve, IsUseNoiseCircles, IsNoisePhysical);
    // The bound here is put on a balance curve, not on a single number.
    fields("EnemiesNoiseSensivityBalance", EnemiesNoiseSensivityBalance, kAnyAmount);
}

} // namespace quietus
