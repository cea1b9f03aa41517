/*
 * Wraps a button with press scaling, an optional click sound and a gate on its listeners. A
 * pointer press shrinks the node and remembers that it did, so that the release, or a disable in
 * between, can bring it back to full size. Presses, releases and the opening animation share one
 * tween, and each kills the running one before it starts its own.
 */
#include "ui/screens/widgets/ButtonWrapper.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "platform/content/Describe.h"
#include "platform/time/Tweens.h"
#include "platform/ui/controls/Button.h"

namespace quietus {
namespace {

void PlayButtonPop() {
    if (const Ref<IAudioManager> audio = DIContainer::AsSingle<IAudioManager>()) {
        audio->PlaySound("ButtonPop");
    }
}

} // namespace

void ButtonWrapperSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, ScaleCurve, AnimationDuration, MinimumScaling, IsVibrate, IsPlayAudio);
}

void ButtonWrapper::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _isScaleAnimate, _settings);
    fields.MayBeEmpty(_settings);
}

void ButtonWrapper::OnCreate() {
    Button& button = GetButton();
    if (_settings && _settings->IsPlayAudio) {
        button.OnClick.Connect(this, PlayButtonPop);
    }
    for (const int axis : {0, 1, 2}) {
        // Keeps the sign and drops the size: a scale of (-2, 1, 0) is stored as (-1, 1, 1).
        _localScale[axis] = GetNode().LocalScale()[axis] < 0.f ? -1.f : 1.f;
    }
}

// Hidden with a finger on it, it would never hear of the release, and would come back shrunk.
void ButtonWrapper::OnDisable() {
    if (std::exchange(_isShrunk, false)) {
        _scaleTween.Kill();
        GetNode().SetLocalScale(_localScale);
    }
}

Button& ButtonWrapper::GetButton() {
    // Looked up on demand, so that listeners can be added before OnCreate has run.
    if (!_button) {
        _button = GetComponent<Button>();
    }
    if (!_button) {
        _button = GetNode().AddComponent<Button>();
    }
    return *_button;
}

void ButtonWrapper::AddListener(Callback<> onClick) {
    GetButton().OnClick.Connect(this, [this, onClick = std::move(onClick)] {
        // Checked at click time, so SetInteractable also governs listeners added earlier.
        if (_interactable) {
            onClick();
        }
    });
}

void ButtonWrapper::SetInteractable(bool interaction) {
    GetButton().SetInteractable(interaction);
    _interactable = interaction;
}

void ButtonWrapper::PlayOpenAnimation(float startDelay, float duration, Ease ease) {
    GetNode().SetActive(true);
    _scaleTween.Kill();
    // Left set, the flag would make a disable treat the opening as a held press and jump to full
    // size.
    _isShrunk = false;
    GetNode().SetLocalScale(0.f);
    _scaleTween = Tweens::Scale(GetNode(), 1.f, duration).SetEase(ease).SetDelay(startDelay).InRealTime();
}

void ButtonWrapper::OnPointerDown(const PointerEvent&) {
    if (AnimatesPresses()) {
        _scaleTween.Kill();
        // The callback is taken out before it runs, so it fires once and may set a new one for the
        // next press without losing it.
        std::exchange(_onPointerDownCallback, {})();
        // The callback may have hidden or disabled the button. OnDisable would then have passed
        // already, with nothing left to undo a shrink begun here.
        if (_settings && IsActiveAndEnabled()) {
            _isShrunk = true;
            ScaleTo(_settings->MinimumScaling);
        }
    }
}

// A button that was switched off under the finger still springs back.
void ButtonWrapper::OnPointerUp(const PointerEvent&) {
    if (std::exchange(_isShrunk, false) || AnimatesPresses()) {
        _scaleTween.Kill();
        if (_settings) {
            ScaleTo(1.f);
        }
    }
}

bool ButtonWrapper::AnimatesPresses() {
    return GetButton().IsInteractable() && _isScaleAnimate && _interactable;
}

void ButtonWrapper::ScaleTo(float factor) {
    // The stored signs keep the mirroring: (-1, 1, 1) at a factor of 0.8 gives (-0.8, 0.8, 0.8).
    _scaleTween = Tweens::Scale(GetNode(), _localScale * factor, _settings->AnimationDuration)
                      .SetEase(_settings->ScaleCurve)
                      .InRealTime();
}

} // namespace quietus
