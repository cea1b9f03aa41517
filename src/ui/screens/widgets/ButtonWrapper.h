// What screens hold in place of a bare button. It gives every button the same feel (a press shrinks it, a click pops),
// also while the game is paused, and one switch for whether its listeners run.
#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Curve.h"
#include "platform/object/Component.h"
#include "platform/time/Tween.h"
#include "platform/ui/events/PointerEvents.h"

namespace quietus {

class Button;

struct ButtonWrapperSettings final : Asset {
    Curve ScaleCurve = Curve::Linear(0.f, 0.f, 1.f, 1.f);
    float AnimationDuration = 0.75f; // seconds
    float MinimumScaling = 0.8f;
    bool IsVibrate = true; // a note for authors: screens play their own haptics
    bool IsPlayAudio = true;

    void Describe(FieldVisitor& fields) override;
};

class ButtonWrapper final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(FieldVisitor& fields) override;

    //     _close->AddListener({this, &Popup::Close});
    void AddListener(Callback<> onClick);
    // Runs once, at the next animated press, in place of any set before.
    void AddPointerDownListener(Callback<> click) { _onPointerDownCallback = std::move(click); }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interaction);

    // Activates the button and grows it from nothing.
    void PlayOpenAnimation(float startDelay, float duration, Ease ease);

    // The button on this node, which is added if it is missing.
    Button& GetButton();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    bool AnimatesPresses();
    void ScaleTo(float factor);

    bool _isScaleAnimate = true;
    Ref<ButtonWrapperSettings> _settings;

    Callback<> _onPointerDownCallback;
    Ref<Button> _button;
    Tween _scaleTween;
    Vec3 _localScale{1.f}; // the signs alone, so that a mirrored button stays mirrored
    bool _interactable = true;
    bool _isShrunk = false;
};

} // namespace quietus
