#pragma once

#include "characters/vision/ViewFan.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Signal.h"

#include <vector>

namespace quietus {

class AbstractCharacter;
class Configs;
class EnemyData;
class EnemyTriggerCatcher;

// A vision cone of an enemy, a boss or a security camera. A few times a second it looks for characters in a level
// sector that no obstacle covers, and reports each one. It draws itself as a fan on the floor and follows its owner.
// The farther away the player is, the less often it looks and the more coarsely it is drawn.
class FieldOfView final : public Component {
public:
    // Raised at every scan for every character in view.
    Signal<AbstractCharacter&> OnSomeCharacterCatched;

    void Describe(FieldVisitor& fields) override;

    // A security camera has neither parent nor data, and moves its cone itself.
    void Init(Ref<AbstractCharacter> parent, const Configs& configs, Ref<const EnemyData> enemyData);
    // Follows `Init`. The angle is the full one, in degrees.
    void SetValues(float angle, float radius);
    void SetAngle(float angle);

    void SetAggro(bool value) { _isAggro = value; }
    bool IsAggro() const { return _isAggro; }
    // A blinded cone shrinks to nothing in a fraction of a second.
    void SetBlind(bool value) { _isBlind = value; }
    // Whether the cone keeps its authored turn away from the owner's facing.
    void SetOffsetActive(bool value) { _isOffsetActive = value; }
    // Makes the cone follow the owner's head at that speed, or the body again.
    void AttackViewToHeadForward(float speed);
    void AttackViewToBodyForward();

    // Whether the last scan caught the character.
    bool IsSee(const AbstractCharacter& character) const;
    bool IsSeeForSlowmoHelper() const { return _isSeeForSlowmoHelper; }
    float GetViewAngle() const { return _blindValue * _viewAngle; }
    float GetViewRadius() const { return _blindValue * _viewRadius; }
    Color GetFovColor() const { return _color; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void WatchSlowmoZone();

    Routine ScanRoutine(float delay);
    void FindVisibleTargets();
    bool CanSee(const AbstractCharacter& target) const;
    bool CanSeeAlong(const AbstractCharacter& target, const Vec3& direction) const;
    void CatchTarget(AbstractCharacter& target);

    float SquaredDistanceToPlayer() const;
    void CalculateView();
    void CalculateTransformation();

    LayerMask _targetMask;
    ViewFan _fan;
    Color _defalutColor;
    Color _aggroColor;
    Ref<EnemyTriggerCatcher> _childTransform; // the slow-motion helper's zone
    float _changeColorSpeed = 5.f;            // per second
    float _angleScaleKoeff = 1.260148f;       // the zone's width for each degree
    float _radiusScaleKoeff = 23.34563f;      // the zone's depth for each unit of radius
    float _shaderRangeVisualKoeff = 0.5f;
    int _frameSkip = 2;         // a throttled cone is drawn once in this many frames
    float _maxDistance = 300.f; // squared distance to the player at which the cone is at its coarsest

    Ref<AbstractCharacter> _parent;
    Ref<AbstractCharacter> _player;
    Ref<Node> _currentTargetView; // the head, while the cone follows it
    std::vector<Ref<AbstractCharacter>> _charactersArray;
    RoutineHandle _scanning;
    Quat _lerpedRotationOffset = kNoRotation;
    Quat _maxRotationOffset = kNoRotation;
    Color _color;
    float _viewRadius = 10.f;
    float _viewAngle = 90.f;
    float _blindValue = 0.f;           // 1 sees fully; 0 is blind, as every cone is until `Init`
    float _calculationPrecision = 1.f; // 1 near the player, up to 5 far away
    float _lerpToHeadSpeed = 5.f;
    int _currentFOVID = 0; // which of the skipped frames is this cone's
    bool _isAggro = false;
    bool _isBlind = false;
    bool _isOffsetActive = true;
    bool _isOptimizationMode = false; // the game is running slowly
    bool _hasSlowmoZone = false;
    bool _isSeeForSlowmoHelper = false;
};

} // namespace quietus
