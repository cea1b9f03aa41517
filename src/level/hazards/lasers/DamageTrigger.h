#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "platform/physics/ContactListener.h"

namespace quietus {

class AbstractCharacter;
class CameraController;

// The volume along a group's beams. Guarding, it burns the player for as long as they stay; as a trap, it kills whoever
// walks in.
class DamageTrigger final : public Component, public ContactListener {
public:
    // Once for each entry of the player, with their position.
    Signal<const Vec3&> OnDamaged;
    Signal<> OnPlayerEnter;
    Signal<> OnPlayerExit;

    // `attackSpeed` is the seconds between hits. Without `isAttackPlayer` it is a trap.
    void Init(float attackDamage, float attackSpeed, bool isShake, CameraController& camera, bool isAttackPlayer);
    // Adds a beam that runs along one of the node's axes to the volume.
    void Cover(const Vec3& from, const Vec3& to);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine DealDamage();

    Ref<AbstractCharacter> _player; // while inside
    int _beamsOnPlayer = 0;
    RoutineHandle _damageRoutine;
    Ref<CameraController> _cameraController;
    float _attackSpeed = 1.f;
    float _attackDamage = 5.f;
    bool _isShake = false;
    bool _isAttackPlayer = false;
};

} // namespace quietus
