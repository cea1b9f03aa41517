#pragma once

#include "characters/base/OutlineUserType.h"
#include "characters/noise/NoiseProducerType.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Math.h"
#include "platform/object/Ref.h"
#include "player/throwables/ThrowableTypes.h"

#include <vector>

namespace quietus {

// The records of `Configs` that tune the player, the camera and the enemies. Times are seconds, distances world units.

class AbstractThrowableData;
class BalanceInfo;
class FieldVisitor;

// Offsets lead from the camera to its target. They grow into the `Max` ones between the two zoom levels.
struct CameraSettings {
    Vec3 CameraOffset{0.f, -9.6f, 9.1f};
    Vec3 CameraLookupOffset{0.f, 0.25f, 1.25f};
    int StartZoomLevel = 15;
    int EndZoomLevel = 25;
    Curve DefaultZoomingCurvature;
    Vec3 MaxOffset{0.f, -12.3f, 11.2f};
    Vec3 MaxCameraLookupOffset{0.f, 0.f, 0.f};
    float CameraVerticalLeanPower = 2.f;
    float CameraLeanSpeed = 3.5f;
    float TimeBeforeZoomInGrass = 1.f;
    float ZoomoutInGrassSpeed = 0.1f;
    float ZoomoutInGrassPower = 1.3f;

    void Describe(FieldVisitor& fields);
};

struct PlayerConfigs {
    float DefaultPlayerHealth = 100.f;
    float PlayerMovementSpeed = 2.7f; // before the skin's factor
    float PlayerDefaultDamage = 30.f;
    float PlayerMovementSpeedRunMultiplier = 1.f;
    float PlayerMovementSpeedWalkMultiplier = 0.5f;
    float PlayerDefaultAnimationMovementSpeed = 2.f; // clip speed for each unit of the skin's speed
    Curve MagneticPowerCurve;                        // over how squarely the player faces the enemy; strikes above 0.5
    float MagneticPowerToEnemy = 60.f;
    float MaxArmorValue = 30.f;
    float PlayerHealthPercentageToProposeHeal = 0.2f;

    void Describe(FieldVisitor& fields);
};

// The blinking of a badly hurt player.
struct PlayerDamagedViewSettings {
    float PlayerViewColorTweenStep = 0.3f; // the share of health at which it starts
    float PlayerViewColorChangeSpeed = 4.f;
    float PlayerViewColorBrightness = 0.7f;
    Curve PlayerViewColorCurve;
    Color PlayerDamagedHighlightColor = Color::Clear();

    void Describe(FieldVisitor& fields);
};

struct PlayerFlipSettings {
    bool IsUseFlip = false;
    float MinJoystickOffsetToFlip = 0.3f;
    float PressTimeToFlip = 0.3f;
    float FlipTimeDuration = 0.7f;
    float FlipForwardMovementSpeed = 7.f;

    void Describe(FieldVisitor& fields);
};

struct ThrowableConfigs {
    bool IsUseThrowables = true;
    std::vector<Ref<AbstractThrowableData>> Throwables;
    float ThrowableWorldPointerMovementSpeed = 5.f;
    float ThrowableWorldPointerInterpolation = 10.f;
    float ThrowDistanceClamp = 10.f;
    float ParabolaMaxHeight = 4.f;
    float ThrowableObjectFlyingSpeed = 3.f;
    float DistanceToRemoveThrowable = 1.f; // aiming this near to the player cancels the throw
    Curve ThrowMovementDragCurve;
    int StartThrowableMission = 3;
    int StartThrowableLevel = 0;
    int TutorialMission = 3;
    int TutorialLevel = 0;
    float DistanceToAbleThrow = 3.f; // from the tutorial's marker
    ThrowableTypes TutorialThrowable = ThrowableTypes::Bottle;
    int TutorialThrowablesAmount = 3;
    bool IsDebugThrowables = false;

    bool IsCanGenerateThrowable(int mission, int level) const;
    bool IsThrowableTutorial(int mission, int level) const;

    void Describe(FieldVisitor& fields);
};

struct EnemiesSettings {
    float AttackDistanceToEnemy = 2.5f; // the player's reach with the stick fully pushed
    float DragDistanceToEnemy = 1.5f;
    float EnemyLookoutTime = 10.f;
    int ChecksAroundDeadAlly = 2;
    float RaduisToCheckAroundDeadAlly = 7.f;
    float WaitingOnCheckDeadAlly = 3.f;
    float TimeToSpotPlayerDisguise = 5.f;
    Ref<BalanceInfo> EnemiesBalance; // the factor on enemy damage, by level

    void Describe(FieldVisitor& fields);
};

struct AlarmSettings {
    bool IsUseAlarmLight = false;
    float AlarmAroundPlayerRaduis = 8.f;
    float CameraAggroRadius = 8.f;
    float DeadBodyAlarmRadius = 7.f;
    float TimeBeforeRestAlarm = 5.f;
    float LightFlashingSpeed = 4.f;
    Color LightColorAlarm = Color::Clear();

    void Describe(FieldVisitor& fields);
};

struct LastEnemySlowmoKillingSettings {
    bool IsSlowmoLastEnemyKilling = true;
    float TargetTimescale = 0.65f;
    float SlowdownSpeed = 1.f;
    float SlowmoZoomingMultiplier = 0.7f;

    void Describe(FieldVisitor& fields);
};

struct OutlineColorMap {
    OutlineUserType UserType = OutlineUserType::Player;
    quietus::Color Color = quietus::Color::Clear();
    float OutlineWidth = 1.2f;

    void Describe(FieldVisitor& fields);
};

struct OutlineSettings {
    std::vector<OutlineColorMap> OutlineColorMaps;

    // The first entry for that user, or null.
    const OutlineColorMap* GetOutlineOfType(OutlineUserType type) const;

    void Describe(FieldVisitor& fields);
};

// The moment of slow motion that a player gets when about to be seen.
struct SlowmoHelperSettings {
    bool IsUseSlowmoHelper = true;
    float SlowmoHelperRadiusMultiplier = 1.3f;
    float SlowmoHelperAgleMultiplier = 1.6f;
    float RotationSpeedDecreaseMultiplier = 5.f;
    float SlowmoHelperPowerMultiplier = 0.1f;

    void Describe(FieldVisitor& fields);
};

struct NoiseSettings {
    struct NoisePowerMap {
        NoiseProducerType ProducerType = NoiseProducerType::EnemyDeathByPlayerHit;
        float NoiseAmount = 0.f;  // how much of a listener's bar it fills at the source
        float NoiseDensity = 1.f; // how fast
        float NoiseRangeMultiplier = 1.f;
        float ConstantNoisePower = 5.f; // the range of a noise that does not grow with the level

        void Describe(FieldVisitor& fields);
    };

    bool IsUseNoise = true;
    float StartActionBorder = 0.5f; // the fill at which a listener comes to look
    Curve PlayerNoiseDistancePower; // over distance / range
    Curve NoiseCircleExtentionCurve;
    Curve NoiseCircleAlphaCurve;
    std::vector<NoisePowerMap> NoisePowers;
    Ref<BalanceInfo> EnemiesNoiseSensivityBalance;
    float ExpandSpeed = 2.f;
    float ShowNoiseWaveDistanceMultiplier = 1.5f;
    int StartNoiseLevel = 20;
    int EndNoiseLevelMaxExpand = 50;
    Curve NoiseExpandCurve; // the factor on a blow's range between those two levels
    bool IsUseNoiseCircles = true;
    bool IsNoisePhysical = true;

    // The first entry for that producer, or null.
    const NoisePowerMap* GetNoiseDataOfType(NoiseProducerType type) const;

    void Describe(FieldVisitor& fields);
};

} // namespace quietus
