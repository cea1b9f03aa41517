// The registry's part in noise: how far one carries, who hears it, and the circle that shows it.

#include "characters/base/AbstractCharacter.h"
#include "characters/noise/INoiseListener.h"
#include "characters/noise/NoiseField.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/config/PrefabsContainer.h"
#include "platform/object/EnumNames.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/time/Time.h"
#include "player/PlayerContainer.h"
#include "player/abilities/AbilitiesSystem.h"

namespace quietus {

namespace {

// Added to both ends of the wall test, so the line runs half a unit above the two positions
// instead of straight between them.
constexpr Vec3 kEarHeight{0.f, 0.5f, 0.f};
constexpr int kNoiseCircleSegments = 48;
constexpr float kNoiseCircleHeight = 0.05f;

// A null from the settings becomes an exception naming the type, so callers use the reference
// without a check of their own.
const NoiseSettings::NoisePowerMap& NoiseOfType(const NoiseSettings& settings, NoiseProducerType type) {
    const NoiseSettings::NoisePowerMap* noise = settings.GetNoiseDataOfType(type);
    if (!noise) {
        throw std::out_of_range("The noise settings have no entry for " + EnumName(type));
    }
    return *noise;
}

// An enemy that fails this neither takes in noise nor counts as someone near enough to show the
// circle for.
bool IsListening(const AbstractCharacter& enemy) {
    return !enemy.IsAlarmed() && !enemy.IsBlinded() && !enemy.IsBlocked() && !enemy.IsKilled();
}

} // namespace

void EnemiesController::SpawnBalancableNoise(const Vec3& position, NoiseProducerType type, const Listeners& ignored,
                                             bool isIgnoreNoiseAbility) {
    const NoiseSettings& settings = _configs->NoiseSettings;
    // The starting level itself has noise: with a start of 5, level 4 returns here and level 5
    // goes on with a progress of 0.
    if (IsNoiseMuted(isIgnoreNoiseAbility) || _globalLevelID < settings.StartNoiseLevel) {
        return;
    }
    const float progress =
        InverseLerp(static_cast<float>(settings.StartNoiseLevel), static_cast<float>(settings.EndNoiseLevelMaxExpand),
                    static_cast<float>(_globalLevelID));
    // A curve value of 6, a noise reduction of 0.5, a sensitivity of 1 and a type multiplier of 2
    // give a range of 6.
    const float range = settings.NoiseExpandCurve.Evaluate(progress) *
                        _player.As<PlayerContainer>()->GetNoiseReduction() * _enemyDefaultNoiseSensitivity *
                        NoiseOfType(settings, type).NoiseRangeMultiplier;
    // With nobody even near to hearing it, the circle would only be clutter.
    if (!ListenersWithin(position, range * settings.ShowNoiseWaveDistanceMultiplier, ignored).empty()) {
        // The test above uses the multiplied range, the noise only the plain one. With a range of
        // 6 and a multiplier of 1.5, an enemy 8 away lets the noise be made but does not hear it.
        CreateActiualNoise(range, position, ignored, type);
    }
}

void EnemiesController::SpawnConstantNoise(const Vec3& position, NoiseProducerType type, const Listeners& ignored,
                                           bool isIgnoreNoiseAbility) {
    if (!IsNoiseMuted(isIgnoreNoiseAbility)) {
        // The level, the player's noise reduction and the enemies' sensitivity play no part here,
        // and nobody need be near: a power of 4 and a multiplier of 1.5 carry 6 units.
        const auto& noise = NoiseOfType(_configs->NoiseSettings, type);
        CreateActiualNoise(noise.ConstantNoisePower * noise.NoiseRangeMultiplier, position, ignored, type);
    }
}

// The flag overrides only the ability; noise switched off in the settings stays muted either way.
bool EnemiesController::IsNoiseMuted(bool isIgnoreNoiseAbility) const {
    return !_configs->NoiseSettings.IsUseNoise ||
           (!isIgnoreNoiseAbility && DIContainer::AsSingle<AbilitiesSystem>()->HasAbility(AbilityType::NoNoise));
}

// An enemy exactly at the range still hears. The result is a list of its own, so a listener's
// reaction that changes `_enemies` does not disturb a loop over it.
EnemiesController::Characters EnemiesController::ListenersWithin(const Vec3& position, float range,
                                                                 const Listeners& ignored) const {
    Characters listeners;
    std::ranges::copy_if(_enemies, std::back_inserter(listeners), [&](const Ref<AbstractCharacter>& enemy) {
        const Ref<INoiseListener> ears = enemy.As<INoiseListener>();
        return ears && IsListening(*enemy) && HorizontalDistance(enemy->Position(), position) <= range &&
               std::ranges::find(ignored, ears) == ignored.end();
    });
    return listeners;
}

void EnemiesController::CreateActiualNoise(float range, const Vec3& position, const Listeners& ignored,
                                           NoiseProducerType type) {
    const NoiseSettings& settings = _configs->NoiseSettings;
    const auto& noise = NoiseOfType(settings, type);
    for (const Ref<AbstractCharacter>& enemy : ListenersWithin(position, range, ignored)) {
        if (HasNoWallBetweenPoints(enemy->Position() + kEarHeight, position + kEarHeight)) {
            // This is 0 at the source and 1 at the rim: 3 units away in a range of 6 gives 0.5. If
            // the curve then yields 0.4, a noise amount of 10 arrives as 4.
            const float remoteness = InverseLerp(0.f, range, HorizontalDistance(enemy->Position(), position));
            const float power = noise.NoiseAmount * settings.PlayerNoiseDistancePower.Evaluate(remoteness);
            enemy.As<INoiseListener>()->AddNoise(power, noise.NoiseDensity, position);
        }
    }

    // The circle is display only; the listeners have already been served.
    if (!settings.IsUseNoiseCircles) {
        return;
    }
    if (settings.IsNoisePhysical) {
        _prefabs->NoiseField.Instantiate()->Show(settings, position, range);
    } else {
        _player->StartRoutine(NoiseCircleExtension(range, settings.ExpandSpeed, position));
    }
}

// The position is taken by value because the routine runs on over later frames, when the caller's
// vector may be gone.
Routine EnemiesController::NoiseCircleExtension(float noiseRange, float noiseExpandSpeed, Vec3 position) {
    const NoiseSettings& settings = _configs->NoiseSettings;
    const Ref<LineRenderer> line = _prefabs->NoiseDebugLine.As<LineRenderer>().Instantiate();
    // A speed of 2 makes the circle last about half a second. The speed must be above zero, or the
    // loop never ends.
    for (float t = 0.f; t <= 1.f; t += noiseExpandSpeed * Time::DeltaTime()) {
        const float radius = settings.NoiseCircleExtentionCurve.Evaluate(t) * noiseRange;
        std::vector<Vec3> points;
        // Runs to 48 inclusive, in steps of 7.5 degrees: the 49th point falls on the first and
        // closes the ring.
        for (int k = 0; k <= kNoiseCircleSegments; ++k) {
            const float yaw = 360.f * static_cast<float>(k) / kNoiseCircleSegments;
            points.push_back(position + kUp * kNoiseCircleHeight + DirectionOfYaw(yaw) * radius);
        }
        line->SetPoints(std::move(points));
        const Color color = Color::White().WithAlpha(settings.NoiseCircleAlphaCurve.Evaluate(t));
        line->SetColors(color, color);
        AWAIT(NextFrame{});
    }
    line->GetNode().Destroy();
}

} // namespace quietus
