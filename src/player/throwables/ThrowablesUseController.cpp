/*
 * Turns a landing into its effect. Use picks a handler by type, and the handler sets off an
 * explosion, raises a noise or places a cloud at the landing point. Bomb and gas figures are
 * fetched through ThrowablesInterlayer at each landing, while the prefabs and configs come from
 * the constructor. Nothing is remembered between calls, so landings do not affect one another
 * here.
 */
#include "player/throwables/ThrowablesUseController.h"

#include "characters/base/CharacterDamageInfo.h"
#include "characters/registry/EnemiesController.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/config/PrefabsContainer.h"
#include "level/explosions/ExplosionUtils.h"
#include "player/throwables/GasComplex.h"
#include "player/throwables/SmokeComplex.h"
#include "player/throwables/ThrowableData.h"
#include "player/throwables/ThrowablesInterlayer.h"

namespace quietus {
namespace {

// These heights take the place of the landing point's y: smoke landing at (3, 0.2, 7) appears at
// (3, 1, 7), and gas at (3, 0.5, 7).
constexpr float kSmokeHeight = 1.f;
constexpr float kGasHeight = 0.5f;

// The caller must pair Data with the right type, because the cast follows the template argument
// and not the item that is found.
template <class Data>
const Data& DataOf(ThrowableTypes type) {
    return *DIContainer::AsSingle<ThrowablesInterlayer>()->GetDataOfType(type).As<Data>();
}

void PlayLandingSound(std::string_view name) {
    DIContainer::AsSingle<IAudioManager>()->PlaySound(name);
}

} // namespace

ThrowablesUseController::ThrowablesUseController(const Configs& configs, const PrefabsContainer& prefabs)
    : _configs(configs), _prefabs(prefabs) {}

void ThrowablesUseController::Use(ThrowableTypes type, const Vec3& position) const {
    switch (type) {
    // There is no default case, so a new enum value has no effect until it gets a case here.
    case ThrowableTypes::Bomb: UseBomb(position); break;
    case ThrowableTypes::Bottle: UseBottle(position); break;
    case ThrowableTypes::Smoke: UseSmoke(position); break;
    case ThrowableTypes::ToxicGas: UseToxicGas(position); break;
    case ThrowableTypes::None: break;
    }
}

void ThrowablesUseController::UseBomb(const Vec3& position) const {
    const auto& bomb = DataOf<BombThrowable>(ThrowableTypes::Bomb);
    // The landing point doubles as the killer's position, so a directional kill is reckoned from
    // the blast and not from the player who threw.
    const CharacterDamageInfo info{.Reason = "Throwable bomb", .KillerPos = position, .IsDirectionalKill = true};
    DIContainer::AsSingle<ExplosionUtils>()->Explode(position, bomb.ExplosionRaduis, bomb.ExplosionDamage, info,
                                                     /*isCreateParticle=*/true, ExplosionType::Default,
                                                     ExplosionDamageType::KillEveryoneExceptBossAndPlayer);
}

void ThrowablesUseController::UseBottle(const Vec3& position) const {
    Shatter(position);
    DIContainer::AsSingle<EnemiesController>()->SpawnConstantNoise(position, NoiseProducerType::Bottle, {},
                                                                   /*isIgnoreNoiseAbility=*/true);
}

void ThrowablesUseController::UseSmoke(const Vec3& position) const {
    _prefabs->SmokeComplex.As<SmokeComplex>().Instantiate(WithY(position, kSmokeHeight))->Init(*_configs);
    PlayLandingSound("SmokePoof");
}

void ThrowablesUseController::UseToxicGas(const Vec3& position) const {
    // Only the damage figure is handed to the cloud, unlike smoke, which reads what it needs from
    // the configs.
    const float damage = DataOf<ContiniousDamageThrowable>(ThrowableTypes::ToxicGas).Damage;
    _prefabs->GasComplex.As<GasComplex>().Instantiate(WithY(position, kGasHeight))->Init(damage);
    Shatter(position);
    PlayLandingSound("GasTrap");
}

// Shared by the bottle and the gas flask, so a gas landing plays two sounds: the breaking glass
// and then its own.
void ThrowablesUseController::Shatter(const Vec3& position) const {
    PlayLandingSound("BottleBreaking");
    _prefabs->GlassCrushFX.Instantiate(position, kNoRotation);
}

} // namespace quietus
