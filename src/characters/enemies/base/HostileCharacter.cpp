/*
 * Carries an enemy from set-up to death. `Init` stores the services, builds the view cones,
 * animator, mover, weapon and health, and ends in `LocalInit`, which sets the state machine; until
 * that exists, the frame callbacks and `OnStart` do nothing. From then on the state machine is
 * updated in the frame, physics and late-frame callbacks, and goes on being updated after death.
 * Hits go through `TakeDamage` to the health container, and a deadly one leads to `Kill`, which
 * unregisters the enemy, enters the death state, pays money and throws the drops rolled in
 * `OnStart`.
 */
#include "characters/enemies/base/HostileCharacter.h"

#include "characters/bars/AbstractHealthbar.h"
#include "characters/base/AttentionToDisguiseCounter.h"
#include "characters/enemies/base/WeaponController.h"
#include "characters/registry/EnemiesController.h"
#include "characters/vision/FieldOfView.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "core/states/UpdateStateMachine.h"
#include "economy/balance/BalanceInfo.h"
#include "economy/rewards/RewardsBetweenLevelsFileProvider.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/config/WeaponsContainer.h"
#include "flow/progress/ILevelsData.h"
#include "level/explosions/GroundPoint.h"
#include "level/projectiles/IProjectilesFactory.h"
#include "level/props/CustomPath.h"
#include "platform/animation/Animator.h"
#include "platform/content/Describe.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/time/Tweens.h"
#include "player/camera/CameraController.h"

namespace quietus {

namespace {

constexpr float kDeathAnimationLatch = 0.2f; // seconds after death from which the fall cannot start again
constexpr float kBloodPoolDelay = 1.f;       // seconds
constexpr float kDeathSpinTime = 0.15f;      // seconds
// A height in the world, for when no ground point is found; the next one is an offset from the
// ground that was found.
constexpr float kBloodPoolHeight = 0.03f;
constexpr float kBloodPoolAboveGround = 0.05f;

} // namespace

// Both are defined here because the header only declares `UpdateStateMachine`, and the
// `unique_ptr` needs the whole type to destroy it.
HostileCharacter::HostileCharacter() = default;
HostileCharacter::~HostileCharacter() = default;

void HostileCharacter::Describe(FieldVisitor& fields) {
    AbstractCharacter::Describe(fields);
    DESCRIBE(fields, _enemyData, _path, _bloodPoolPoint, _overrideViewRadius);
    fields("overrideViewAngle", _overrideViewAngle, EnemyData::kViewAngles);
    // `Init` dereferences both components without a test, so they are demanded here.
    fields.Needs<NavMeshAgent>();
    fields.Needs<Animator>(Below{Search::IncludeInactive}); // on its model
    fields.MayBeEmpty(_path);
    fields.MayBeEmpty(_bloodPoolPoint);
    fields.NeedsThat([this](const Node&) -> std::optional<std::string> {
        if (_enemyData && _enemyData->Weapon && _weaponPoints.empty()) {
            return "\"weaponPoints\" to hold at least 1 entry, for its weapon"; // which it fires from
        }
        return std::nullopt;
    });
}

void HostileCharacter::Init(EnemiesController& enemiesController, const PrefabsContainer& prefabs,
                            const Configs& configs, IProjectilesFactory& projectilesFactory, CameraController& camera) {
    // The steps below read these members, so they are stored first.
    _enemiesController = enemiesController;
    _prefabs = prefabs;
    _configs = configs;
    _projectilesFactory = projectilesFactory;
    _camera = camera;
    _currentLevelID = DIContainer::AsSingle<ILevelsData>()->GlobalLevelID();

    InitViewRadius();
    // This has to come before `CreateWeapon`, which switches on the weapon's layer through the
    // animator.
    _enemyAnimator.emplace(*GetComponentInChildren<Animator>(Search::IncludeInactive));
    _enemyMover.emplace(*GetComponent<NavMeshAgent>(), *this, configs);
    CreateWeapon();
    if (const std::optional<ProjectileTypes> fired = FiredProjectile()) {
        projectilesFactory.Prepare(*fired);
    }
    InitHealth();
    enemiesController.AddEnemy(*this);
    // Stays last: it sets `_stateMachine`, which makes `IsInitialized` true and lets ticking
    // begin, so all that the states reach for must be in place by now.
    LocalInit();
}

void HostileCharacter::InitViewRadius() {
    // Angle and radius fall back separately. With an angle override of 90 and a radius override of
    // 0, the cones get 90 and the data's `ViewRange`.
    const float angle = _overrideViewAngle != 0.f ? _overrideViewAngle : _enemyData->FOVAngle;
    const float radius = _overrideViewRadius != 0.f ? _overrideViewRadius : _enemyData->ViewRange;
    for (const Ref<FieldOfView>& view : Views().Views()) {
        view->Init(this, *_configs, _enemyData);
        view->SetValues(angle, radius);
        // The handler is virtual, so a kind's own override of `CheckTargetInView` gets the
        // catches.
        view->OnSomeCharacterCatched.Connect(this, &HostileCharacter::CheckTargetInView);
    }
}

void HostileCharacter::CreateWeapon() {
    const Ref<WeaponsContainer>& weapon = _enemyData->Weapon;
    if (!weapon) {
        return;
    }
    if (!_enemyAnimator->ActivateLayerWithName(weapon->WeaponLayerName)) {
        weapon->Refuse("WeaponLayerName", fmt::format("the animator of \"{}\" has no layer \"{}\"", GetNode().Path(),
                                                      weapon->WeaponLayerName));
    }
    RequireSound(*DIContainer::AsSingle<IAudioManager>(), *weapon, "AudioName", weapon->AudioName);
    if (weapon->WeaponPrefab) {
        // `FlashMuzzle` takes the first shoot point unchecked, so a prefab with none is refused
        // here. Kinds whose shots do not leave from the weapon are let through.
        if (ShootsFromWeapon() && weapon->WeaponPrefab.Prototype().ShootPoints().empty()) {
            weapon->Refuse("WeaponPrefab",
                           fmt::format("\"{}\" has no point for a shot to leave from", weapon->WeaponPrefab.Name()));
        }
        for (const Ref<Node>& point : _weaponPoints) {
            // One copy is made at each point, and `_createdWeapon` ends up as the last, which is
            // the one that `FlashMuzzle` uses.
            _createdWeapon = weapon->WeaponPrefab.Instantiate(point->Position(), point->Rotation(), point);
        }
    }
}

void HostileCharacter::InitHealth() {
    if (_healthBar) {
        _healthBar->Init(*_configs, false);
        // Keeps the height at which the bar was placed, so that `OnLateFrame` can put it back
        // there as the enemy moves: a bar at 2.5 over an enemy at 0.5 gives 2.
        _yOffsetForHealthbar = _healthBar->Position().y - Position().y;
    }
    const auto health = static_cast<float>(_enemyData->Health);
    _healthContainer.emplace(_healthBar, health, health, 0.f, 0.f, _enemyData->IgnoreDamageMap);
}

void HostileCharacter::OnStart() {
    if (IsInitialized()) {
        AbstractCharacter::OnStart();
        _drops.TryCreateDropables(true);
    }
}

void HostileCharacter::SetupOutline() {
    AbstractCharacter::SetupOutline();
    // Reads `_configs`, so `Init` must have run before.
    StyleOutline(*_configs);
}

void HostileCharacter::OnFrame() {
    if (IsInitialized()) {
        Tick();
    }
}

void HostileCharacter::Tick() {
    _stateMachine->Update();
    if (_configs->SlowmoHelperSettings.IsUseSlowmoHelper) {
        // Set anew each frame, so that the animation keeps pace with the steps of `EnemyMover`,
        // which use the same multiplier.
        _enemyAnimator->SetAnimationsSpeedMultiplier(GetSlowmoMultiplier());
    }
}

void HostileCharacter::OnPhysicsStep() {
    if (IsInitialized()) {
        _stateMachine->FixedUpdate();
    }
}

void HostileCharacter::OnLateFrame() {
    if (!IsInitialized()) {
        return;
    }
    _stateMachine->LateUpdate();
    if (_healthBar) {
        // Done after the state machine's late update, so that the bar follows where the enemy ends
        // up this frame.
        _healthBar->UpdatePosition(Position() + kUp * _yOffsetForHealthbar, CameraForward());
    }
}

AbstractCharacter& HostileCharacter::Player() const {
    return *_enemiesController->GetPlayer();
}

Vec3 HostileCharacter::CameraForward() const {
    return _camera->GetCameraForward();
}

const Node& HostileCharacter::FlashMuzzle() const {
    // Needs a created weapon, which exists only if the data names a weapon with a prefab and there
    // is a weapon point.
    const Node& muzzle = _createdWeapon->FirstShootPoint();
    _prefabs->DefaultShootMuzzle.Instantiate(muzzle.Position(), muzzle.Rotation());
    return muzzle;
}

void HostileCharacter::PlayWeaponSound() const {
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup(_enemyData->Weapon->AudioName);
}

float HostileCharacter::GetDamage() const {
    // The balance value is a factor for the level noted in `Init`: a default damage of 10 at a
    // value of 1.5 deals 15.
    return _enemyData->DefaultDamage * _configs->EnemiesSettings.EnemiesBalance->GetValue(_currentLevelID);
}

float HostileCharacter::GetExplosionDamage() const {
    return _enemyData->ExplosionDamage * _configs->EnemiesSettings.EnemiesBalance->GetValue(_currentLevelID);
}

bool HostileCharacter::TakeDamage(float damage, DamageTypes damageType, const CharacterDamageInfo& info,
                                  const Vec3& attackerPosition) {
    if (IsKilled()) {
        return false;
    }
    const bool died = _healthContainer.value().TakeDamage(damage, damageType);
    // Looks from the attacker to the enemy, so the blood is turned away from the blow. It shows
    // whether or not the hit kills.
    CreateAttackedBloodParticle(LookRotation(Position() - attackerPosition));
    if (died) {
        Kill(info, false);
    } else {
        OnHitSurvived(attackerPosition);
    }
    // True for the deadly hit alone; later hits are turned away at the top and answer false.
    return died;
}

void HostileCharacter::CreateAttackedBloodParticle(const Quat& rotation) {
    _prefabs->MelleeBloodExplosionFX.Instantiate(Position() + kUp, rotation);
}

void HostileCharacter::Kill(const CharacterDamageInfo& deathInfo, bool isAutoCollectRewards) {
    // Money and drops hang on this test: a second call must not pay or throw again.
    if (IsKilled()) {
        return;
    }
    AbstractCharacter::Kill(deathInfo, isAutoCollectRewards);
    CharacterDamageInfo record = deathInfo;
    // The record goes through the registry first, and the spin and the drops below then read that
    // record rather than the argument.
    _enemiesController->RemoveEnemy(*this, record);
    EnterDeathState();
    FallAwayFromKiller(record);

    HideWeapons();
    if (_healthBar) {
        _healthBar->Destroy();
    }
    if (_attentionToDisguise) {
        // `WatchfulEnemy` stops updating this circle once the enemy is killed, so it would stay on
        // screen if it were not hidden here.
        _attentionToDisguise->SetActive(false);
    }
    After(kDeathAnimationLatch, [this] { _enemyAnimator->SetPlayedDeathAnimation(true); });
    if (LeavesBloodPool()) {
        After(kBloodPoolDelay, [this] { SpawnBloodGrowingPool(); });
    }

    // A bonus enemy pays no money but still throws its drops.
    if (!IsBonus()) {
        PayForKill();
    }
    _drops.DropOnDeath(record, isAutoCollectRewards);
}

// The fall is backwards, so one who is struck from behind is spun round first, or would land under the killer.
void HostileCharacter::FallAwayFromKiller(const CharacterDamageInfo& deathInfo) const {
    // Height is dropped so that the body turns about the vertical only. A killer straight above or
    // below leaves a zero vector, which gives no direction to face, and the spin is skipped.
    const Vec3 toKiller = Flat(deathInfo.KillerPos - Position());
    if (deathInfo.IsDirectionalKill && !IsZero(toKiller)) {
        Tweens::Rotate(GetNode(), LookRotation(toKiller), kDeathSpinTime);
    }
}

void HostileCharacter::PayForKill() const {
    const int amount = IsBoss() ? Enemies().GetMoneyByBossEnemy() : Enemies().GetMoneyByDefaultEnemy();
    DIContainer::AsSingle<CurrencyInterlayer>()->AddCurrency(CurrencyType::Money, amount, true);
    // The same amount is also entered among the rewards kept between levels, so the two calls must
    // stay in step.
    RewardsBetweenLevelsFileProvider::AddResource(RewardableType::Money, amount);
}

void HostileCharacter::SpawnBloodGrowingPool() const {
    // The fallback keeps x and z and replaces the height: an enemy at (3, 0.4, 7) gets its pool at
    // (3, 0.03, 7). Where ground is found at a height of 1.2, the pool lies at 1.25.
    Vec3 spot = WithY(Position(), kBloodPoolHeight);
    if (_bloodPoolPoint) {
        // The point is read when the pool appears, not at the moment of death, so any movement of
        // it during the fall counts.
        if (const auto ground = FindGroundPoint(_bloodPoolPoint->Position(), _configs->LayersSettings.GroundLayer)) {
            spot = *ground + kUp * kBloodPoolAboveGround;
        }
    }
    _prefabs->BloodPoolFX.Instantiate(spot);
}

} // namespace quietus
