#pragma once

#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/object/Component.h"
#include "platform/object/Signal.h"

namespace quietus {

class Image;
struct NoiseSettings;

// The meter above a listening enemy. Noise raises its target and the fill follows; when the fill crosses the border,
// the enemy's attention is caught. After a rest it drains again. While the enemy is fully alert it stays full. An empty
// bar is hidden.
class NoiseBar final : public Component {
public:
    // The fill has risen across the border, or more noise has come while it was above.
    Signal<> OnAttentionTriggered;
    // Attention or full alert has begun.
    Signal<> OnAggroStateChanged;

    void Describe(FieldVisitor& fields) override;

    void Init(const NoiseSettings& settings);
    void UpdateBar(const Vec3& forward);
    // The density scales how fast the fill rises.
    void AddFill(float addValue, float noiseDensity);
    void SetMaxAggro();
    void SetRest();

    // 0..1.
    float Fill() const;

private:
    void Decay();
    void MoveFill();
    void SetAttentionAggro();
    void SetAllColors(const Color& color);
    void ShowAlpha(float alpha);
    void SpawnChangeStateMark();
    Routine ChangeStateMarkRoutine();

    Color _defaultColor;
    Color _attentionColor;
    Color _aggroColor;
    Ref<Image> _fillImage;
    Ref<Image> _outlineImage;
    Ref<Image> _changeStateMarkImage;
    Ref<Image> _backgroundBlurImage;
    Curve _markAlphaCurve;          // over the mark's life, 0..1
    Curve _alphaCurve;              // over the fill
    float _scalingSpeed = 0.1f;     // the mark's growth a second
    float _fillSpeed = 0.2f;        // per second
    float _timeBeforeReduce = 2.5f; // seconds that the fill rests on its target

    RoutineHandle _changeStateMarkRoutine;
    float _targetFloat = 0.f;
    float _startActionBorder = 0.f;
    float _noiseDensity = 1.f;
    float _reduseWaitingTimer = 0.f; // seconds of that rest left
    bool _isRedusingBar = false;
    bool _isMaxAggro = false;
};

} // namespace quietus
