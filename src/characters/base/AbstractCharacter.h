#pragma once

#include "characters/base/CharacterDamageInfo.h"
#include "characters/base/HealthContainer.h"
#include "characters/base/IDraggable.h"
#include "characters/base/OutlineUserType.h"
#include "characters/vision/FieldOfViewRadiusesResolver.h"
#include "level/hiding/HidePlaceType.h"
#include "level/liquidation/LiquidationType.h"
#include "platform/object/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace quietus {

class AbstractHealthbar;
class AttentionToDisguiseCounter;
class Collider;
class Configs;
class EnemyData;
class NoiseListener;
class Outline;

enum class AttentionMarkType { Exclamation, Question, Light };

// The component at the root of the player, every enemy and every boss. It holds the status that the whole game reads,
// and the operations through which anything can deal with a character without knowing its kind. Every part (cones,
// bars, outline, collider, agent) is optional.
class AbstractCharacter : public Component, public IDraggable {
public:
    AbstractCharacter();
    ~AbstractCharacter() override;

    void Describe(FieldVisitor& fields) override;

    virtual bool IsPlayer() const { return false; }
    virtual bool IsBoss() const { return false; }
    bool IsBonus() const;
    // Null for the player.
    virtual Ref<const EnemyData> GetEnemyData() const = 0;

    bool IsKilled() const { return _isKilled; }
    bool IsBlinded() const { return _isBlinded; }
    bool IsBlocked() const { return _isBlocked; }
    bool IsLiquidated() const final { return _isLiquidated; }
    bool IsDraggable() const final { return _isDraggable; }
    void SetDraggable(bool value) { _isDraggable = value; }
    // For a body, that it is being moved; for the player, that they are moving one.
    bool IsDragging() const { return _isDragging; }
    void SetIsDragging(bool value) { _isDragging = value; }
    bool IsAttackable() const { return _isAttackable; }
    void SetAttackable(bool value) { _isAttackable = value; }
    bool IsAlarmed() const { return _isAlarmed; }
    void SetAlarmed(bool value) { _isAlarmed = value; }
    bool IsDisguised() const { return _isDisguised; }
    void SetDisguised(bool value) { _isDisguised = value; }
    // Alive, and neither hidden nor disguised: whoever looks this way knows what they see.
    bool IsExposed() const { return !_isKilled && !IsHide() && !_isDisguised; }

    // Units a second, over the last frame.
    virtual Vec3 GetVelocity() const;
    virtual float GetMovementMagnitude() const;
    // What this character scales its own speed by. Only calm, living enemies are slowed.
    float GetSlowmoMultiplier() const;

    // Hiding places may overlap: a character is hidden until it has left them all.
    virtual void SetEnteredToHidePlace(bool entered, HidePlaceType hidePlaceType);
    bool IsHide() const final { return _hidePlacesEnteredAmount > 0; }
    HidePlaceType CurrentHidePlaceType() const { return _currentHidePlaceType; }

    // True when the hit killed.
    virtual bool TakeDamage(float damage, DamageTypes damageType, const CharacterDamageInfo& info,
                            const Vec3& attackerPosition) = 0;
    virtual void Heal(float healValue) = 0;
    virtual void AddArmor(float armorValue);
    // A character dies once; a kind calls this first, and builds its own death around it.
    virtual void Kill(const CharacterDamageInfo& deathInfo, bool isAutoCollectRewards);
    virtual void CreateAttackedBloodParticle(const Quat& rotation) = 0;
    virtual bool IsCanBeAttacked() const { return true; }
    bool IsLastHit(float damage) const;
    float GetCurrentHealth() const;

    virtual void SetActionsBlock(bool value) { _isBlocked = value; }
    virtual void SetBlind(bool value) { _isBlinded = value; }
    virtual void ReturnToWork();
    virtual void CalmDown();

    // An enemy with a noise bar shows its attention there, and gets a mark only for the lights going out.
    virtual void TriggerAttentionMark(AttentionMarkType markType);
    virtual void ShowMark(AttentionMarkType) {}

    // Requests from alarms and noise. Each kind decides what to make of them.
    virtual void TryTriggerAttackToPlayer() {}
    virtual void TrySetToCheckDeadAlly(AbstractCharacter& /*body*/) {}
    virtual void TrySetToCheckPlace(const Vec3& /*position*/, bool /*isNoiseCheck*/) {}
    virtual void SetSeesThisBody(AbstractCharacter& /*body*/) {}
    void SetNoiseMaxAggro();
    void ForceNoiseAttention(const Vec3& position);

    bool IsSeePlayer() const;
    bool IsSeeInSlowmoHelper() const;
    FieldOfViewRadiusesResolver& Views() { return _fovResolver; }
    Ref<Node> GetHead() const { return _headTransform; }

    // Answers whether the character is hidden.
    virtual bool SetDragging(bool value) = 0;
    virtual bool IsCanDrag() const { return false; }
    bool SetDrag(bool value) final { return SetDragging(value); }
    void SetCarryingAnimation(bool) override {}
    void DirectlySetIsMovingAnimator(bool) override {}
    Node& GetTransform() const final { return GetNode(); }
    // Disposes of the body for good. Answers whether it went.
    virtual bool Liquidate(LiquidationType type, bool useEvents);
    void DeactivateShadow();
    void DeactivateNavAgent();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Finds the model's outline, which is drawn only where something covers the character.
    virtual void SetupOutline();
    // Gives the outline this kind's colour and width, which the configs must hold.
    void StyleOutline(const Configs& configs);
    void HideWeapons();
    void Listen(std::unique_ptr<NoiseListener> listener);

    std::vector<Ref<Node>> _weaponPoints;
    OutlineUserType _outlineUserType = OutlineUserType::Player;
    Ref<AbstractHealthbar> _healthBar; // lives at the scene's root; the owner places it every frame
    Ref<AttentionToDisguiseCounter> _attentionToDisguise;
    Ref<Node> _headTransform;
    Ref<Node> _shadow;

    std::unique_ptr<NoiseListener> _noiseListener;
    std::optional<HealthContainer> _healthContainer;
    Ref<Collider> _collider;
    Ref<Outline> _outline;

private:
    Routine VelocityCalculationRoutine();
    void RestNoiseListener();

    FieldOfViewRadiusesResolver _fovResolver;
    HidePlaceType _currentHidePlaceType = HidePlaceType::None;
    int _hidePlacesEnteredAmount = 0;
    Vec3 _velocity{0.f}; // the last frame's displacement

    bool _isKilled = false;
    bool _isDraggable = false;
    bool _isLiquidated = false;
    bool _isBlinded = false;
    bool _isDragging = false;
    bool _isBlocked = false;
    bool _isAttackable = true;
    bool _isAlarmed = false;
    bool _isDisguised = false;
};

} // namespace quietus
