#pragma once

#include "characters/enemies/base/HostileCharacter.h"

#include <string>
#include <vector>

namespace quietus {

class TutorialPath;

// An enemy's work while nothing disturbs it: stand, turn between its path's points, or patrol them.
enum class EnemyActionType { Idle, IdleRotating, Moving };

// The base of every enemy but the bosses. It has work to return to, shows marks above its head, can be blinded and
// frozen, and leaves a body that can be dragged, hidden and disposed of.
//
// Its machine holds at least the states that `EnemyStateMachine` adds.
class AbstractEnemy : public HostileCharacter {
public:
    void Describe(FieldVisitor& fields) override;

    // For analytics, and as the reason given with its hits.
    const std::string& GetEnemyUniqueName() const { return GetNode().Name(); }
    EnemyActionType ActionType() const { return _enemyActionType; }

    // Does nothing once killed.
    void ReturnToWork() override;
    void CalmDown() override;
    // Freezes the enemy. Unfreezing changes no state.
    void SetActionsBlock(bool value) override;
    void SetBlind(bool value) override;
    // Inside a hiding place an enemy sees nothing.
    void SetEnteredToHidePlace(bool entered, HidePlaceType hidePlaceType) override;
    void ShowMark(AttentionMarkType markType) override;
    bool IsCanBeAttacked() const override { return IsAttackable() && !IsKilled(); }

    void Kill(const CharacterDamageInfo& deathInfo, bool isAutoCollectRewards) override;
    bool SetDragging(bool value) override;
    void SetCarryingAnimation(bool value) override;
    void DirectlySetIsMovingAnimator(bool value) override;
    bool Liquidate(LiquidationType type, bool useEvents) override;
    // Has balloons carry the body off by themselves, if its data allows.
    void StartAutomaticLiquidation(LiquidationType type, bool useEvents);

protected:
    void OnCreate() override;
    void Tick() override;
    void EnterDeathState() override;

    // Puts the enemy where its work begins, and sets it to it.
    void StartWork();
    virtual void EnterWorkState();
    // The hint line from the body to where it could be hidden.
    virtual void CreateTutorialPath();
    void DestroyTutorialPath();

private:
    Routine ExclamationMarkAppear(Ref<Node> mark);
    void HideMark();

    void OnDragChanged(bool isDragged);
    void TrySendHideEvent() const;
    void SendHideEvent(const std::string& place) const;
    Routine StartFlyingAwayOnBalloons(LiquidationType type, bool useEvents);
    void FlyAwayOnBalloons();

    EnemyActionType _enemyActionType = EnemyActionType::Idle;
    Ref<Node> _exclamationMark;
    Ref<Node> _questionMark;
    Ref<Node> _tutorialPathPoint;
    bool _isBlockDraggable = false;

    Ref<TutorialPath> _createdTutorialPath;
    Ref<Node> _currentMarkToProcess;
    RoutineHandle _exclamationMarkRoutine;
    Vec3 _exclamationMarkDefaultScale{1.f};
};

} // namespace quietus
