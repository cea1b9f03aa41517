#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"

namespace quietus {

class CanvasGroup;
class Configs;

// A bar above a character's head. The player's fades some time after the last change; an enemy's stays up.
class AbstractHealthbar : public Component {
public:
    // True when shown; false when it hides itself after its time.
    Signal<bool> OnVisibleSwitched;

    void Describe(FieldVisitor& fields) override;

    virtual void Init(const Configs& configs, bool isHideFromTime);

    void Activate();
    void TriggerView() { Activate(); }
    // Hides a bar of the fading kind at once.
    void Deactivate();
    // Hides the bar because its owner has died.
    void Destroy();
    bool IsActive() const { return _isActive; }

    // True keeps the bar up.
    void SetDisappearBlock(bool value) { _isHideFromTime = !value; }
    // Skips ahead to the fade.
    void StartDissapear();

    void UpdatePosition(const Vec3& position, const Vec3& forward);
    void SetHealthFill(float fill) { _currentHealthFill = fill; }
    void SetArmorFill(float fill) { _currentArmorFill = fill; }

protected:
    void OnFrame() override;

    // One frame's easing of a trailing strip.
    float Trail(float shown, float target) const;

    float _currentHealthFill = 1.f;
    float _currentArmorFill = 0.f;

private:
    Ref<CanvasGroup> _canvasGroup;
    float _lerpSpeed = 5.f; // per second

    float _dissapearTimer = 0.f; // seconds left
    float _defaultDissapearTimeWait = 0.f;
    bool _isHideFromTime = false;
    bool _isActive = false;
};

} // namespace quietus
