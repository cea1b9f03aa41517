#pragma once

#include "platform/time/Tween.h"
#include "ui/screens/panels/Panel.h"

namespace quietus {

class ButtonWrapper;
class Image;
class LightOffOverlay;
class TasksPanel;
class Text;
class ThrowablesUIPanel;

// The screen during a level: the vignette of hiding, the button that drags a body, the throwables with the area that
// cancels a throw, and the steps of the throwing tutorial.
class PanelPlay final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;
    void Show(bool horizontalSwitch = false, int direction = 0) override;

    void SetActiveVignette(bool active, bool instantly);
    void SetActiveThrowCancel(bool active);
    void SetEnterToCancelThrow(bool entered);
    bool IsInThrowCancel() const { return _isInThrowCancel; }
    void SetActiveDragEnemyButton(bool active);
    void ChangeDragButtonVisible(bool visible) { SetActiveDragEnemyButton(visible); }
    void SetActiveThrowableTutorialText(bool active);
    // Back to the mission's first level.
    void RestartButtonPressed();
    void InitializedTextLevel();

    const Ref<LightOffOverlay>& GetLightOffOverlay() const { return _lightOffOverlay; }
    const Ref<ThrowablesUIPanel>& ThrowablesPanel() const { return _throwablesPanel; }

private:
    void OnStart() override;
    void OnFrame() override;

    float VignetteTarget() const { return _isActiveVignette ? _vignetteFullAlpha : 0.f; }
    Routine ListenToDragRelay();
    void StartThrowTutorial();
    void TeachAiming();
    void HandOverAiming();

    Ref<ButtonWrapper> _dragEnemyButton;
    Ref<Button> _restartLevelButton;
    Ref<Text> _textLevel;
    Ref<Image> _vignette;
    Ref<LightOffOverlay> _lightOffOverlay;
    Ref<ThrowablesUIPanel> _throwablesPanel;
    Ref<TasksPanel> _tasksPanel;
    Ref<Node> _throwCancelArea;
    Ref<Node> _throwableTutorialPoint;
    Ref<Image> _throwableImageTutorial;
    Ref<Node> _dragThrowableTutorialPoint;
    Ref<Image> _dragThrowableTutorialImage;
    Ref<Node> _removeFingerTutorialText;
    float _vignetteChangeSpeed = 3.f; // per second
    float _vignetteFullAlpha = 0.7f;

    bool _isActiveVignette = false;
    bool _isInThrowCancel = false;
    Tween _cancelAreaTween;
    Tween _hintTween;
};

} // namespace quietus
