/*
 * Turns contacts with the beams' boxes into damage and signals. Cover adds a box for each beam,
 * and Init picks the mode: a trap hits a victim once on entry, while guarding beams track the
 * player and run DealDamage until the last box is left.
 */
#include "level/hazards/lasers/DamageTrigger.h"

#include "characters/base/CharacterDamageInfo.h"
#include "level/triggers/TouchingCharacter.h"
#include "player/camera/CameraController.h"

namespace quietus {
namespace {

constexpr float kTrapDamage = 1000.f;
constexpr Vec3 kBeamThickness{0.06f, 1.f, 0.06f};

} // namespace

void DamageTrigger::Init(float attackDamage, float attackSpeed, bool isShake, CameraController& camera,
                         bool isAttackPlayer) {
    _attackDamage = attackDamage;
    _attackSpeed = attackSpeed;
    _isShake = isShake;
    _cameraController = camera;
    _isAttackPlayer = isAttackPlayer;
}

void DamageTrigger::Cover(const Vec3& from, const Vec3& to) {
    // The box's centre and size are in the node's own space. A beam of length 5 along x gets the
    // size (5, 1, 0.06).
    const Vec3 start = GetNode().InverseTransformPoint(from);
    const Vec3 end = GetNode().InverseTransformPoint(to);
    GetNode().AddComponent<BoxCollider>([&](BoxCollider& box) {
        box.SetTrigger(true);
        box.SetCenter((start + end) / 2.f);
        box.SetSize(glm::max(glm::abs(end - start), kBeamThickness));
    });
}

void DamageTrigger::OnTriggerEnter(Collider& other) {
    // Where two beams cross, the count goes 1, 2, 1, 0: the second entry stops here, and
    // OnTriggerExit acts only at 0.
    if (_isAttackPlayer && PlayerOf(other) && ++_beamsOnPlayer > 1) {
        return; // beams that cross are one volume
    }
    const Ref<AbstractCharacter> victim = VictimOf(other);
    if (!victim) {
        return;
    }
    if (!_isAttackPlayer) {
        victim->TakeDamage(kTrapDamage, DamageTypes::Physical, {"Laser"}, victim->Position() + victim->Forward());
    } else if (victim->IsPlayer()) {
        _player = victim;
        OnDamaged.Raise(victim->Position());
        // A loop that is still going must not be joined by a second, which would double the
        // damage.
        if (!_damageRoutine.IsRunning()) {
            _damageRoutine = StartRoutine(DealDamage());
        }
        OnPlayerEnter.Raise();
    }
}

void DamageTrigger::OnTriggerExit(Collider& other) {
    if (_isAttackPlayer && PlayerOf(other) && --_beamsOnPlayer == 0) {
        _damageRoutine.Stop();
        _player = nullptr;
        OnPlayerExit.Raise();
    }
}

// An exit switches the player's collider off as it takes them over, so no leaving is reported then.
Routine DamageTrigger::DealDamage() {
    while (_player && !_player->IsKilled() && !_player->IsBlocked()) {
        _player->TakeDamage(_attackDamage, DamageTypes::Physical, {"Laser"}, Position());
        if (_isShake) {
            _cameraController->Shake(CameraShakingType::PlayerLaserAttacked);
        }
        // The wait follows the hit, so the first hit is not held back by it. The state of the
        // player is checked again before the next one.
        AWAIT(Seconds{_attackSpeed});
    }
}

} // namespace quietus
