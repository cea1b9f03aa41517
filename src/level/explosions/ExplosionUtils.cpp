/*
 * Carries out a blast as a chain of separate effects and hands out its damage. Both public entry
 * points ask EnemiesController for the characters in reach and pass each victim to HitByBlast, so
 * the player's shove and impact effect are the same whichever one is called. Explode adds visuals,
 * glass, sound and noise before the damage. Init has to run before Explode, because the decal and
 * glass searches read their layers from _configs and the effects come from _prefabs.
 */
#include "level/explosions/ExplosionUtils.h"

#include "characters/registry/EnemiesController.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/config/PrefabsContainer.h"
#include "level/explosions/GroundPoint.h"
#include "level/triggers/BulletsTriggerCatcher.h"
#include "platform/physics/Collider.h"
#include "player/PlayerContainer.h"
#include "player/camera/CameraController.h"

namespace quietus {

namespace {

// Dealt through the ordinary TakeDamage call, so an outright kill is just a very large hit.
constexpr float kLethalDamage = 10000.f;
constexpr float kKnockBackTime = 0.1f; // seconds
constexpr float kBlastHeight = 0.4f;
constexpr float kDecalSearchHeight = 2.f;
constexpr float kDecalAboveGround = 0.08f;

// A boss takes the stated damage whatever the type. The player is killed under
// KillEveryoneExceptBoss but takes the stated damage under KillEveryoneExceptBossAndPlayer.
bool IsKilledOutright(const AbstractCharacter& character, ExplosionDamageType type) {
    if (type == ExplosionDamageType::DefaultDamageToEveryone || character.IsBoss()) {
        return false;
    }
    return type == ExplosionDamageType::KillEveryoneExceptBoss || !character.IsPlayer();
}

void HitByBlast(const Ref<AbstractCharacter>& character, const Vec3& center, float damage,
                const CharacterDamageInfo& damageInfo) {
    character->TakeDamage(damage, DamageTypes::Physical, damageInfo, center);
    // The cast yields null for other characters, so the push and the impact effect reach the
    // player alone.
    if (const Ref<PlayerContainer> player = character.As<PlayerContainer>()) {
        player->PlayExplosionImpact();
        player->PushFrom(center, kKnockBackTime);
    }
}

} // namespace

void ExplosionUtils::Inject() {
    DIContainer::RegisterAsSingle<ExplosionUtils>(this);
}

void ExplosionUtils::Init(const Configs& configs, const PrefabsContainer& prefabs) {
    _configs = configs;
    _prefabs = prefabs;
}

void ExplosionUtils::Explode(const Vec3& center, float radius, float defaultDamage,
                             const CharacterDamageInfo& damageInfo, bool isCreateParticle, ExplosionType explosionType,
                             ExplosionDamageType explosionDamageType) const {
    if (isCreateParticle) {
        ShowBlast(center, explosionType);
    }
    TryDestroyGlass(center, radius);
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup("BomberExplosion");

    EnemiesController& enemies = *DIContainer::AsSingle<EnemiesController>();
    enemies.SpawnConstantNoise(center, NoiseProducerType::Explosion, {}, true);
    for (const Ref<AbstractCharacter>& character : enemies.GetAllCharactersWithinRadius(center, radius)) {
        const float damage = IsKilledOutright(*character, explosionDamageType) ? kLethalDamage : defaultDamage;
        HitByBlast(character, center, damage, damageInfo);
    }
}

void ExplosionUtils::DealDamageAllAroundWithIgnorance(
    const Vec3& center, float radius, float defaultDamage, const CharacterDamageInfo& damageInfo,
    const std::vector<Ref<AbstractCharacter>>& charactersToIgnore) const {
    for (const auto& character :
         DIContainer::AsSingle<EnemiesController>()->GetAllCharactersWithinRadius(center, radius)) {
        // Characters are matched by reference, and an empty list spares nobody.
        if (std::ranges::find(charactersToIgnore, character) == charactersToIgnore.end()) {
            HitByBlast(character, center, defaultDamage, damageInfo);
        }
    }
}

// The fireball sits a little toward the viewer, so that the floor does not cut it.
void ExplosionUtils::ShowBlast(const Vec3& center, ExplosionType type) const {
    const bool isToxic = type == ExplosionType::Toxic;
    const Vec3 towardViewer = -DIContainer::AsSingle<CameraController>()->GetCameraForward();
    const Template<>& blast = isToxic ? _prefabs->ToxicExplosionParticle : _prefabs->DefaultExplosionParticle;
    blast.Instantiate(center + towardViewer + kUp * kBlastHeight);
    // FindGroundPoint starts its ray 10 above the point it gets and casts 15 down. With the 2
    // added here, a blast centred at height 1 searches from 13 down to -2, so a floor up to 3
    // below the centre still gets its mark.
    CreateDecal(center + kUp * kDecalSearchHeight,
                isToxic ? _prefabs->DecalOnGroundToxicFX : _prefabs->DecalOnGroundFX);
}

void ExplosionUtils::CreateDecal(const Vec3& positionOnGround, const Template<>& decal) const {
    // Over a void there is no hit, and the mark is left out. The small lift keeps it from lying in
    // the same plane as the floor.
    if (const std::optional<Vec3> ground = FindGroundPoint(positionOnGround, _configs->LayersSettings.GroundLayer)) {
        decal.Instantiate(*ground + kUp * kDecalAboveGround);
    }
}

void ExplosionUtils::TryDestroyGlass(const Vec3& center, float distance) const {
    // This is a true sphere, so height counts for glass, while characters are picked by horizontal
    // distance.
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(center, distance, _configs->LayersSettings.GlassLayer)) {
        if (const auto catcher = collider ? collider->GetComponent<BulletsTriggerCatcher>() : nullptr) {
            catcher->RaiseEvent(center, Vec3(0.f));
        }
    }
}

} // namespace quietus
