/*
 * Runs the meter as a target that noise pushes up and a fill that follows at a limited speed.
 * `AddFill` moves only the target. `UpdateBar` lowers the target when it is time, moves the fill,
 * and compares the fill with the border before and after, so the mood changes when the fill
 * crosses and not when the noise arrives. Full alert is a latch that `SetMaxAggro` sets and
 * `SetRest` lifts; while it holds, crossings are ignored.
 */
#include "characters/noise/NoiseBar.h"

#include "flow/config/CharacterSettings.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace quietus {

namespace {

constexpr float kBackgroundBlurAlpha = 0.2109375f;
constexpr float kMaxAggroFillFactor = 5.f;
constexpr float kChangeMarkSpeed = 2.f; // per second: the mark lasts half of one

} // namespace

void NoiseBar::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _defaultColor, _attentionColor, _aggroColor, _fillImage, _outlineImage, _changeStateMarkImage,
             _backgroundBlurImage, _markAlphaCurve, _alphaCurve, _scalingSpeed, _fillSpeed, _timeBeforeReduce);
}

void NoiseBar::Init(const NoiseSettings& settings) {
    _startActionBorder = settings.StartActionBorder;
    _reduseWaitingTimer = _timeBeforeReduce;
    OnAggroStateChanged.Connect(this, &NoiseBar::SpawnChangeStateMark);
    _fillImage->SetFillAmount(0.f);
    SetAllColors(_defaultColor);
    ShowAlpha(0.f);
}

float NoiseBar::Fill() const {
    return _fillImage->FillAmount();
}

void NoiseBar::AddFill(float addValue, float noiseDensity) {
    _noiseDensity = noiseDensity;
    _isRedusingBar = false;
    _reduseWaitingTimer = _timeBeforeReduce;
    // Only a fill that is already over the border raises here. With a border of 0.5, a noise of
    // 0.6 on an empty bar raises nothing yet; `UpdateBar` does so once the fill arrives.
    if (Fill() >= _startActionBorder) {
        OnAttentionTriggered.Raise();
    }
    // `UpdateBar` skips an inactive bar, so without this a hidden one would never start to fill.
    GetNode().SetActive(true);
    _targetFloat = Clamp01(_targetFloat + addValue);
}

void NoiseBar::SetMaxAggro() {
    _isMaxAggro = true;
    AddFill(1.f, 1.f);
    SetAllColors(_aggroColor);
    OnAggroStateChanged.Raise();
}

void NoiseBar::SetAttentionAggro() {
    SetAllColors(_attentionColor);
    OnAttentionTriggered.Raise();
    OnAggroStateChanged.Raise();
}

// The fill itself is left alone and drains towards the new target. At the default speed of 0.2 a
// full bar takes 5 seconds.
void NoiseBar::SetRest() {
    _isRedusingBar = true;
    _isMaxAggro = false;
    _targetFloat = 0.f;
    SetAllColors(_defaultColor);
}

void NoiseBar::UpdateBar(const Vec3& forward) {
    if (!GetNode().IsActive()) {
        return;
    }
    GetNode().SetForward(forward);
    Decay();

    const bool wasAttentive = Fill() >= _startActionBorder;
    MoveFill();
    const bool isAttentive = Fill() >= _startActionBorder;
    if (!_isMaxAggro && isAttentive != wasAttentive) {
        // Falling below the border sets the target to 0, so the remainder drains without another
        // wait.
        isAttentive ? SetAttentionAggro() : SetRest();
    }

    ShowAlpha(_alphaCurve.Evaluate(Fill()));
    // The target counts too: in a paused frame the fill has not had the time to leave 0.
    if (Fill() == 0.f && _targetFloat == 0.f) {
        _changeStateMarkImage->GetNode().SetActive(false);
        GetNode().SetActive(false);
    }
}

void NoiseBar::Decay() {
    if (_isRedusingBar && !_isMaxAggro) {
        // Target and fill fall at the same speed here, so the fill keeps up with the target.
        _targetFloat = Clamp01(_targetFloat - _fillSpeed * Time::DeltaTime());
    } else if (_targetFloat == Fill()) {
        // The wait runs only while the fill rests on its target; a bar that is still rising uses
        // up none of it.
        _reduseWaitingTimer -= Time::DeltaTime();
        _isRedusingBar = _reduseWaitingTimer <= 0.f;
    }
}

void NoiseBar::MoveFill() {
    // Density speeds up only the rise. A density of 2 doubles it to 0.4 a second at the default
    // speed, while the way down stays at 0.2.
    const float density = Fill() > _targetFloat ? 1.f : _noiseDensity;
    const float speed = density * _fillSpeed * (_isMaxAggro ? kMaxAggroFillFactor : 1.f);
    _fillImage->SetFillAmount(MoveTowards(Fill(), _targetFloat, speed * Time::DeltaTime()));
}

void NoiseBar::SetAllColors(const Color& color) {
    for (Image* image : {&*_fillImage, &*_outlineImage, &*_changeStateMarkImage}) {
        // Each image keeps its own alpha, so a change of colour does not make a faded bar visible.
        image->SetTint(color.WithAlpha(image->Alpha()));
    }
}

void NoiseBar::ShowAlpha(float alpha) {
    _fillImage->SetAlpha(alpha);
    _outlineImage->SetAlpha(alpha);
    _backgroundBlurImage->SetAlpha(alpha * kBackgroundBlurAlpha);
}

void NoiseBar::SpawnChangeStateMark() {
    // Two routines would otherwise drive the scale and alpha of the same mark.
    _changeStateMarkRoutine.Stop();
    _changeStateMarkRoutine = StartRoutine(ChangeStateMarkRoutine());
}

Routine NoiseBar::ChangeStateMarkRoutine() {
    Node& mark = _changeStateMarkImage->GetNode();
    mark.SetActive(true);
    for (float t = 0.f; t <= 1.f; t += kChangeMarkSpeed * Time::DeltaTime()) {
        // The division turns `t` back into seconds. At the default growth of 0.1 the mark ends at
        // a scale of 1.05.
        mark.SetLocalScale(1.f + _scalingSpeed * t / kChangeMarkSpeed);
        _changeStateMarkImage->SetAlpha(_markAlphaCurve.Evaluate(t));
        AWAIT(NextFrame{});
    }
    mark.SetActive(false);
}

} // namespace quietus
