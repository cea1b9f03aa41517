#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Button;
class ButtonWrapper;
class ISenser;
class UITopBottomAnimator;

// The pause button and its menu. It sets the time scale itself, so the game always resumes at normal speed.
class PausePanel final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // Taking the panel away ends a pause, which nothing else could end any more.
    void SetActive(bool active);

    void ShowPause();
    void Unpause();
    void Continue() { Unpause(); }
    // Leaves the level, neither won nor lost.
    void GoToMainMenu();
    void SwitchAudio();
    void SwitchVibro();
    void ShowVANPrivacy();

    void OnSwitchedAudio(bool enable);
    void OnSwitchedVibrate(bool enable);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<ButtonWrapper> _pauseButton;
    Ref<UITopBottomAnimator> _uiAnimator;
    Ref<Node> _buttonsWithHome;
    Ref<Node> _buttonsWithoutHome; // during the first mission, which has no menu
    Ref<ButtonWrapper> _menuButton;
    Ref<ButtonWrapper> _continueButton;
    Ref<ButtonWrapper> _wideContinueButton;
    Ref<ButtonWrapper> _vibroSwitcher;
    Ref<ButtonWrapper> _audioSwitcher;
    Ref<Node> _audioOn;
    Ref<Node> _audioOff;
    Ref<Node> _vibroOn;
    Ref<Node> _vibroOff;
    Ref<Node> _buttonsPanel;
    Ref<Button> _privacyPolicy;

    Ref<ISenser> _audioInfo;
    Ref<ISenser> _vibrationInfo;
};

} // namespace quietus
