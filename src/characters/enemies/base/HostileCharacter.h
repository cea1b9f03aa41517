#pragma once

#include "characters/base/AbstractCharacter.h"
#include "characters/enemies/base/EnemyAnimator.h"
#include "characters/enemies/base/EnemyDrops.h"
#include "characters/enemies/base/EnemyMover.h"

#include <memory>
#include <optional>

namespace quietus {

class CameraController;
class Configs;
class CustomPath;
class EnemiesController;
class IProjectilesFactory;
class PrefabsContainer;
class UpdateStateMachine;
class WeaponController;
enum class ProjectileTypes;

// All that enemies and bosses have in common: the set-up at the start of a level, a state machine ticked three times a
// frame, taking hits, and a death that pays money and throws drops. States reach everything they need through it.
//
// A kind supplies `LocalInit` and `EnterDeathState`, and overrides the other hooks where it differs.
class HostileCharacter : public AbstractCharacter {
public:
    HostileCharacter();
    ~HostileCharacter() override;

    void Describe(FieldVisitor& fields) override;

    // Called once by the level's set-up, after the registry knows the player. Nothing ticks before.
    void Init(EnemiesController& enemiesController, const PrefabsContainer& prefabs, const Configs& configs,
              IProjectilesFactory& projectilesFactory, CameraController& camera);
    bool IsInitialized() const { return _stateMachine != nullptr; }

    // A killed character ignores hits.
    bool TakeDamage(float damage, DamageTypes damageType, const CharacterDamageInfo& info,
                    const Vec3& attackerPosition) override;
    void Heal(float) final {}
    void Kill(const CharacterDamageInfo& deathInfo, bool isAutoCollectRewards) override;
    void CreateAttackedBloodParticle(const Quat& rotation) override;

    Ref<const EnemyData> GetEnemyData() const final { return _enemyData; }
    const EnemyData& Data() const { return *_enemyData; }
    // The data's damage, scaled for the level being played.
    float GetDamage() const;
    float GetExplosionDamage() const;
    int CurrentLevelID() const { return _currentLevelID; }

    UpdateStateMachine& StateMachine() const { return *_stateMachine; }
    EnemyMover& Mover() { return _enemyMover.value(); }
    EnemyAnimator& Animations() { return _enemyAnimator.value(); }
    // These two may be null.
    Ref<CustomPath> Path() const { return _path; }
    Ref<WeaponController> Weapon() const { return _createdWeapon; }
    // Shows the flash of a shot, and answers the point that it leaves from.
    const Node& FlashMuzzle() const;
    void PlayWeaponSound() const;

    const Configs& GetConfigs() const { return *_configs; }
    const PrefabsContainer& Prefabs() const { return *_prefabs; }
    EnemiesController& Enemies() const { return *_enemiesController; }
    IProjectilesFactory& Projectiles() const { return *_projectilesFactory; }
    AbstractCharacter& Player() const;
    Vec3 CameraForward() const;

protected:
    // The kind's own set-up, at the end of `Init`: it sets `_stateMachine` and starts work.
    virtual void LocalInit() = 0;
    // The frame tick. An override calls this one first.
    virtual void Tick();
    // Called at every scan for each character that a cone catches.
    virtual void CheckTargetInView(AbstractCharacter&) {}
    virtual void OnHitSurvived(const Vec3& /*attackerPosition*/) {}
    virtual void EnterDeathState() = 0;
    virtual bool LeavesBloodPool() const { return true; }
    // The kind of projectile that it fires, if it fires any.
    virtual std::optional<ProjectileTypes> FiredProjectile() const { return std::nullopt; }
    // Whether its shots leave from its weapon's first shoot point, which it then needs.
    virtual bool ShootsFromWeapon() const { return true; }

    void SetupOutline() override;
    void OnStart() override;

    Ref<const EnemyData> _enemyData;
    Ref<CustomPath> _path;
    Ref<Node> _bloodPoolPoint;
    float _overrideViewRadius = 0.f; // 0 leaves these two to the data
    float _overrideViewAngle = 0.f;

    std::unique_ptr<UpdateStateMachine> _stateMachine;
    EnemyDrops _drops{*this};

private:
    void OnFrame() final;
    void OnPhysicsStep() final;
    void OnLateFrame() final;

    void InitViewRadius();
    void CreateWeapon();
    void InitHealth();

    void FallAwayFromKiller(const CharacterDamageInfo& deathInfo) const;
    void PayForKill() const;
    void SpawnBloodGrowingPool() const;

    std::optional<EnemyMover> _enemyMover;
    std::optional<EnemyAnimator> _enemyAnimator;
    Ref<WeaponController> _createdWeapon;
    Ref<CameraController> _camera;
    Ref<const Configs> _configs;
    Ref<const PrefabsContainer> _prefabs;
    Ref<EnemiesController> _enemiesController;
    Ref<IProjectilesFactory> _projectilesFactory;
    float _yOffsetForHealthbar = 0.f;
    int _currentLevelID = 1;
};

} // namespace quietus
