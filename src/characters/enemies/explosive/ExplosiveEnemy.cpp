/*
 * Runs the countdown of a dead body and the blast that ends it. Each Tick advances the countdown
 * or, for a killed body that is not counting, resets it. ShowExplosionRadius and Explode can also
 * be called while he lives, as the bomber's attack does.
 */
#include "characters/enemies/explosive/ExplosiveEnemy.h"

#include "characters/enemies/explosive/ExplodeTimer.h"
#include "core/container/DIContainer.h"
#include "flow/config/EnemyData.h"
#include "level/explosions/ExplosionUtils.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kDialHeight = 1.5f;
constexpr float kDialTurnSpeed = 5.f; // per second
constexpr float kRadiusDiscHeight = 0.02f;

} // namespace

void ExplosiveEnemy::Describe(FieldVisitor& fields) {
    WatchfulEnemy::Describe(fields);
    DESCRIBE(fields, _explodeTimer, _explosionRadius, _timeBeforeExplode);
    // ShowExplosionRadius takes the first child without a test, so the content has to provide one.
    fields.NeedsThat([this](const Node&) -> std::optional<std::string> {
        if (_explosionRadius && _explosionRadius->ChildCount() == 0) {
            return "\"explosionRadius\" to name a node with a child, the disc that fills as the countdown runs";
        }
        return std::nullopt;
    });
}

void ExplosiveEnemy::OnCreate() {
    WatchfulEnemy::OnCreate();
    HideCountdown();
    // From here on ProcessExplosionTimer has to place and turn the dial itself.
    _explodeTimer->GetNode().SetParent(nullptr);
}

// The dial is no longer a child, and does not vanish with the body by itself.
void ExplosiveEnemy::OnDisable() {
    if (_explodeTimer) {
        _explodeTimer->GetNode().SetActive(false);
    }
}

void ExplosiveEnemy::Tick() {
    WatchfulEnemy::Tick();
    if (IsCountingDown()) {
        ProcessExplosionTimer();
    } else if (IsKilled()) {
        // Only a dead body is reset. Doing this to a living one would hide the disc that the
        // bomber shows during his wind-up.
        HideCountdown();
    }
}

bool ExplosiveEnemy::IsCountingDown() const {
    return IsKilled() && !IsDragging() && !IsLiquidated() && !_hasExploded;
}

void ExplosiveEnemy::ProcessExplosionTimer() {
    _countdownElapsed += Time::DeltaTime();

    Node& dial = _explodeTimer->GetNode();
    // The dial eases toward the camera's direction: in a frame of 0.02 s it covers a tenth of the
    // gap.
    dial.SetForward(Lerp(dial.Forward(), CameraForward(), kDialTurnSpeed * Time::DeltaTime()));
    dial.SetPosition(Position() + kUp * kDialHeight);
    dial.SetActive(true);
    _explodeTimer->SetFill(CountdownShare());
    // The disc grows as the dial empties: 1 s into a countdown of 5 s the dial shows 0.8 and the
    // disc 0.2.
    ShowExplosionRadius(1.f - CountdownShare());

    if (_countdownElapsed >= _timeBeforeExplode) {
        Explode();
    }
}

void ExplosiveEnemy::HideCountdown() {
    // A body picked up after 4 of its 5 seconds has the full 5 again once it is dropped.
    _countdownElapsed = 0.f;
    _explodeTimer->GetNode().SetActive(false);
    _explosionRadius->SetActive(false);
}

void ExplosiveEnemy::ShowExplosionRadius(float progress) {
    _explosionRadius->SetPosition(WithY(Position(), kRadiusDiscHeight));
    // The disc has radius 1, so this scale gives it the same reach that Explode passes to the
    // blast. The child's scale is a share of that.
    _explosionRadius->SetLocalScale(Data().DistanceToExplode);
    _explosionRadius->Child(0).SetLocalScale(Clamp01(progress));
    _explosionRadius->SetActive(true);
}

void ExplosiveEnemy::Explode() {
    // The flag goes up before any damage is dealt, so a call that comes back here from the blast
    // or from Kill returns at once.
    if (std::exchange(_hasExploded, true)) {
        return;
    }
    const CharacterDamageInfo info{"BomberExplosion", Position(), true};
    DIContainer::AsSingle<ExplosionUtils>()->Explode(Position(), Data().DistanceToExplode, GetExplosionDamage(), info,
                                                     true, _explosionType,
                                                     ExplosionDamageType::DefaultDamageToEveryone);
    // One that outlived its own blast would stay on the live list unseen, with its cones still on the floor.
    Kill(info, false);
    DestroyTutorialPath();
    SetDraggable(false);
    SetIsDragging(false);
    GetNode().SetActive(false);
}

} // namespace quietus
