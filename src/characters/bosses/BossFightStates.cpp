/*
 * Runs the attacks of the bosses. Entering a fight makes the cones aggressive, and leaving it
 * undoes that. The shooting states count up to the next attack and start it as a routine of the
 * boss, while the bomber starts a new throw once the last has ended. Losing sight of a living
 * player sends the boss back to work, although the bomber finishes his throw first. Markers show
 * the chosen spot before a bomb is thrown.
 */
#include "characters/bosses/BossFightStates.h"

#include "characters/bosses/AbstractBoss.h"
#include "characters/bosses/BossManeuvers.h"
#include "characters/registry/EnemiesController.h"
#include "core/states/UpdateStateMachine.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/config/PrefabsContainer.h"
#include "level/explosions/GroundPoint.h"
#include "level/projectiles/IProjectilesFactory.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"

namespace quietus {

namespace {

constexpr int kAlarmFrames = 5;
constexpr float kFirstAttackHeadStart = 0.5f; // the share of the pause that is skipped before the first attack
constexpr float kTrackingTurnSpeed = 10.f;
constexpr float kCowboyViewReturnSpeed = 5.f; // per second
constexpr float kMarkerHeight = 0.04f;

// Seconds.
constexpr float kMarkerPopTime = 0.3f;
constexpr float kMarkToThrowTime = 0.75f;
constexpr float kThrowSwingTime = 0.3f;
constexpr float kThrowRecoveryTime = 0.2f;

} // namespace

BossFightState::BossFightState(AbstractBoss& boss) : EnemyState(boss), _boss(boss) {}

void BossFightState::Enter() {
    _views.SetAggro(true);
}

void BossFightState::Exit() {
    _boss.SetAlarmed(false);
    _views.SetAggro(false);
}

bool BossFightState::IsSeeLivingPlayer() const {
    const AbstractCharacter& player = _boss.Player();
    return !player.IsKilled() && _views.IsSeeCharacter(player);
}

// Falls back to the player's own position when no ground is found. The small lift keeps a marker
// from lying exactly in the floor.
Vec3 BossFightState::FloorUnderPlayer() const {
    const Vec3 player = _boss.Player().Position();
    return FindGroundPoint(player, _boss.GetConfigs().LayersSettings.GroundLayer).value_or(player) +
           kUp * kMarkerHeight;
}

// Returns at once, while the mark is still growing from nothing; OutBack carries it slightly past
// its scale before it settles.
Ref<Node> BossFightState::ShowMarker(const Template<>& marker, const Vec3& spot, const Vec3& scale) {
    Ref<Node> mark = marker.Instantiate(spot);
    mark->SetLocalScale(0.f);
    Tweens::Scale(*mark, scale, kMarkerPopTime).SetEase(Ease::OutBack);
    return mark;
}

void BossShootingState::Enter() {
    BossFightState::Enter();
    _boss.SetAlarmed(true);
    // With a pause of 2 s the timer starts at 1, so the first attack comes after 1 s.
    _shootingTimer = kFirstAttackHeadStart * _data.TimeBetweenShooting;
}

void BossShootingState::Update() {
    const Vec3 player = _boss.Player().Position();
    if (Time::FrameCount() % kAlarmFrames == 0) {
        const float radius = _boss.GetConfigs().AlarmSettings.AlarmAroundPlayerRaduis;
        _boss.Enemies().RequestAlarmAroundPosToAttackToPlayer(player, radius);
    }
    RestoreViewAngle(_boss);
    if (!IsSeeLivingPlayer()) {
        _boss.ReturnToWork();
        return;
    }
    _animator.SetPose(EnemyPose::Shoot);
    _mover.RotateLerp(_mover.DirectionTo(player), kTrackingTurnSpeed);
    _shootingTimer += Time::DeltaTime();
    if (_shootingTimer >= _data.TimeBetweenShooting) {
        // Reset as the burst begins, so the burst's own length counts towards the pause: at 2 s,
        // the next begins 2 s after this one began.
        _shootingTimer = 0.f;
        _animator.Shot();
        _boss.StartRoutine(ShootingSequence());
    }
}

Routine BossShootingState::ShootingSequence() {
    for (int shot = 0; shot < _data.ProjectilesSequenceAmount; ++shot) {
        FireAtPlayer();
        AWAIT(Seconds{_data.ProjectilesSequenceTimer});
    }
}

// Aims afresh for each shot of a burst. The true in the damage info makes the victim's drops fly
// away from the boss.
void BossShootingState::FireAtPlayer() {
    const Node& muzzle = _boss.FlashMuzzle();
    _boss.PlayWeaponSound();
    _boss.Projectiles().Spawn(_data.ProjectileType, muzzle.Position(),
                              Flat(_boss.Player().Position() - muzzle.Position()), _boss.GetDamage(),
                              CharacterDamageInfo{"Boss", _boss.Position(), true}, false);
}

Routine BossRunnerAttackState::ShootingSequence() {
    if (_data.ShootingType == EnemyShootingType::Throwing) {
        return ThrowAtMark();
    }
    return BossShootingState::ShootingSequence();
}

Routine BossRunnerAttackState::ThrowAtMark() {
    const Template<>& cross = _boss.Prefabs().RedCrossPrefab;
    const Ref<Node> mark = ShowMarker(cross, FloorUnderPlayer(), cross.Prototype().LocalScale());
    AWAIT(Seconds{kMarkToThrowTime});
    // The routine runs on the boss, not on the state, so the fight may have ended during the wait.
    // The mark is removed by the landing callback or by the other branch.
    if (_boss.StateMachine().IsIn<BossRunnerAttackState>()) {
        _boss.ThrowBomb(mark->Position(), {mark, [mark] { mark->Destroy(); }});
    } else {
        mark->Destroy();
    }
}

void BossCowboyShootingState::Enter() {
    BossShootingState::Enter();
    _views.SetOffsetActive(false);
    _views.AttackViewToBodyForward();
}

void BossCowboyShootingState::Exit() {
    BossShootingState::Exit();
    _views.SetOffsetActive(true);
    _views.AttackViewToHeadForward(kCowboyViewReturnSpeed);
}

void BossBomberAttackState::Enter() {
    BossFightState::Enter();
    // A point just ahead, so he keeps his facing until the first throw picks a target.
    _lookPoint = _mover.GetPos() + _mover.GetForward();
}

void BossBomberAttackState::Update() {
    _mover.RotateSlerp(_mover.DirectionTo(_lookPoint), kTrackingTurnSpeed);
    if (_throw.IsRunning()) {
        return;
    }
    if (IsSeeLivingPlayer()) {
        _throw = _boss.StartRoutine(ThrowSequence());
    } else {
        _boss.ReturnToWork();
    }
}

void BossBomberAttackState::Exit() {
    BossFightState::Exit();
    // Stopped first, because the charging loop still uses the marker.
    _throw.Stop();
    RemoveMarker();
}

Routine BossBomberAttackState::ThrowSequence() {
    const float radius = _boss.GetConfigs().BombsSettings.FlyingBombExplosionRadius;
    // Chosen once for the whole throw, so the player can walk away from it while he charges.
    _lookPoint = FloorUnderPlayer();
    _marker = ShowMarker(_boss.Prefabs().ExplosionRange, _lookPoint, Vec3(radius));
    _animator.SetPose(EnemyPose::Shoot);
    // Fills in about TimeBetweenShooting seconds: with 2 s and frames of 0.02 s, the charge gains
    // 0.01 a frame.
    for (float charge = 0.f; charge <= 1.f; charge += Time::DeltaTime() / _data.TimeBetweenShooting) {
        _marker->Child(0).SetLocalScale(charge);
        AWAIT(NextFrame{});
    }
    _animator.Shot();
    RemoveMarker();
    AWAIT(Seconds{kThrowSwingTime});
    _boss.ThrowBomb(_lookPoint, nullptr);
    AWAIT(Seconds{kThrowRecoveryTime});
}

// The exchange clears the member, so the call from Exit does nothing once the throw has removed
// the marker.
void BossBomberAttackState::RemoveMarker() {
    if (const Ref<Node> marker = std::exchange(_marker, nullptr)) {
        marker->Destroy();
    }
}

} // namespace quietus
